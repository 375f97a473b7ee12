/*
 * Runs one text command against a running game and turns the outcome into a text answer. Drive
 * hands the line to Execute, which finds the command in kCommands, splits the words, checks their
 * number and calls the matching method of Commands. The methods report through two strings: value
 * joins the closing "ok" line and listing becomes the indented lines before it. Failures travel as
 * exceptions up to Drive, which turns them into the "error" line.
 */
#include "tests/support/game/Driver.h"

#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Utf.h"
#include "tests/support/Ui.h"
#include "tests/support/game/GameHarness.h"
#include "tests/support/game/Journey.h"

namespace vosk::test {
namespace {

/// The words of a command after its first.
struct Arguments {
    std::vector<std::string> words;
    // The raw text behind the command name, blanks included. It is a view into the caller's line
    // and is valid only as long as that is.
    std::string_view line;

    // Throws when the word is not a number, which ends the command with an error answer.
    float Number(size_t index) const {
        const std::optional<float> number = ParseFloat(words[index]);
        if (!number) throw std::invalid_argument(words[index] + " is not a number");
        return *number;
    }

    Vec2 Point(size_t index) const { return {Number(index), Number(index + 1)}; }

    /// What follows the first word and one blank, as it was written.
    std::string Rest() const {
        // For " Field hello  world" the first word is found at 1, and 1 + 5 + 1 = 7 is where
        // "hello  world" starts, its double blank kept. The clamp to the line's length gives an
        // empty string when nothing follows the word. There must be at least one word.
        return std::string(line.substr(std::min(line.find(words[0]) + words[0].size() + 1, line.size())));
    }
};

// Ignores case, so "escape" and "Escape" name the same key.
KeyCode KeyNamed(const std::string& name) {
    for (KeyCode key : AllKeyCodes())
        if (ToLower(KeyCodeName(key)) == ToLower(name)) return key;
    throw std::invalid_argument("there is no key " + name);
}

// Keeps the verdict on a single line, so that the last line of an answer is the whole verdict.
std::string OneLine(std::string_view text) { return Replace(text, "\n", "\\n"); }

// The state of one command. The methods index the words without a check, because Execute has
// already compared their number with the limits in kCommands.
struct Commands {
    GameHarness& game;
    Arguments arguments;
    std::string value, listing;

    const std::string& Name() const { return arguments.words[0]; }
    size_t Count() const { return arguments.words.size(); }

    void Wait() { Count() == 1 ? game.ui.Wait(Name()) : game.ui.Wait(Name(), arguments.Number(1)); }
    // One word is a name, two are a point.
    void Tap() { Count() == 1 ? game.ui.Tap(Name()) : game.ui.TapAt(arguments.Point(0)); }
    void Hold() { game.ui.Hold(Name(), arguments.Number(1)); }
    // Words 0 and 1 are the start, words 2 and 3 the end.
    void Drag() { game.ui.DragBetween(arguments.Point(0), arguments.Point(2)); }
    void Type() { game.ui.Type(Name(), arguments.Rest()); }
    void Key() { game.ui.Key(KeyNamed(Name())); }
    void Run() { game.RunSeconds(arguments.Number(0)); }
    void Text() { value = Ui::Text(Name()); }
    void Tree() { listing = Count() == 0 ? Ui::Tree() : Ui::Tree(Name()); }
    void Shot() { Graphics::TakePicture(Name()); }

    void Layout() {
        // The listing is stored before the throw, so the faults are still printed above the error
        // line.
        listing = Ui::LayoutFaults(Name(), [this] { game.RunFrames(); });
        if (!listing.empty()) throw std::runtime_error("the layout has faults");
    }

    void Enter() { EnterWorld(game); }

    void Stats() {
        const Engine::FrameTimes times = Engine::TakeFrameTimes();
        // Times are measured in seconds and shown in milliseconds, so a mean of 0.0125 reads as
        // 12.500 ms.
        value = fmt::format("frames {} mean {:.3f} ms p95 {:.3f} ms draw calls {} objects {}", times.frames,
                            times.meanSeconds * 1e3, times.percentile95Seconds * 1e3, Graphics::DrawCalls(),
                            SceneObject::Count());
    }
};

struct Command {
    std::string_view name, usage;
    // Both limits are inclusive and do not count the command name.
    size_t fewestWords, mostWords;
    void (Commands::*run)();
};

// A new command needs a method in Commands and a row here. The limits must cover each word that
// the method reads.
constexpr Command kCommands[] = {
    {"wait", "NAME [SECONDS]", 1, 2, &Commands::Wait},
    {"tap", "NAME | X Y", 1, 2, &Commands::Tap},
    {"hold", "NAME SECONDS", 2, 2, &Commands::Hold},
    {"drag", "X Y X Y", 4, 4, &Commands::Drag},
    {"type", "NAME TEXT", 1, SIZE_MAX, &Commands::Type},
    {"key", "NAME", 1, 1, &Commands::Key},
    {"run", "SECONDS", 1, 1, &Commands::Run},
    {"text", "NAME", 1, 1, &Commands::Text},
    {"tree", "[NAME]", 0, 1, &Commands::Tree},
    {"shot", "FILE.png", 1, 1, &Commands::Shot},
    {"layout", "NAME", 1, 1, &Commands::Layout},
    {"enter", "", 0, 0, &Commands::Enter},
    {"stats", "", 0, 0, &Commands::Stats},
};

void Execute(Commands& commands, std::string_view line) {
    // A blank line finds no first character, and the clamp then removes it all. The empty name
    // matches no command and is reported as unknown.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const std::string_view name = line.substr(0, line.find(' '));
    const Command* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands)) throw std::invalid_argument(fmt::format("there is no command {}", name));

    // The remainder starts with the blank after the name, and repeated blanks also yield empty
    // words, so these are erased before counting. The raw line keeps them for Rest.
    commands.arguments = {Split(line.substr(name.size()), ' '), line.substr(name.size())};
    std::erase(commands.arguments.words, "");
    if (commands.Count() < command->fewestWords || commands.Count() > command->mostWords)
        throw std::invalid_argument(fmt::format("usage: {} {}", name, command->usage));
    // Checked after name and usage, so a mistyped command is reported as such even when the game
    // has quit.
    if (!commands.game.IsRunning()) throw std::runtime_error("the game has quit");
    (commands.*command->run)();
}

}  // namespace

// Does not throw for a failed command: an exception derived from std::exception becomes the
// answer's text.
DriveAnswer Drive(GameHarness& game, std::string_view line) {
    Commands commands{game};
    DriveAnswer answer{true};
    std::string verdict;
    try {
        Execute(commands, line);
        verdict = commands.value.empty() ? "ok" : "ok " + commands.value;
    } catch (const std::exception& error) {
        answer.succeeded = false;
        verdict = fmt::format("error {}", error.what());
    }
    // Runs after success and failure alike. Empty lines are dropped, and the two blanks set the
    // listing apart from the verdict.
    for (const std::string& listed : Split(commands.listing, '\n'))
        if (!listed.empty()) answer.text += "  " + listed + "\n";
    answer.text += OneLine(verdict);
    return answer;
}

}  // namespace vosk::test
