#pragma once

#include <functional>
#include <vector>

namespace vosk {

/// The red dots of one window, panel or tab bar, which feed one dot of their parent: a dot of another group, or the
/// HUD's menu dot of one kind. The parent is told on every change, lit while any dot that counts is lit, so it is
/// cleared only when none of the group's own is left.
///
///     RedDotGroup _tabDots{kTabCount, MenuDotFeed(MenuRedDotType::kGuild)};
///     RedDotGroup _memberDots{kMemberTabCount, _tabDots.FeedOf(kGuildMember)};
class RedDotGroup {
public:
    using Feed = std::function<void(bool isLit)>;
    /// Whether a dot counts for the parent now; every dot does without it.
    using Counts = std::function<bool(int dot)>;

    RedDotGroup(int count, Feed parent, Counts counts = {});

    /// A dot that does not exist is ignored.
    void Set(int dot, bool isLit);
    void Show(int dot) { Set(dot, true); }
    void Hide(int dot) { Set(dot, false); }
    void HideAll();
    bool IsLit(int dot) const;
    bool IsAnyLit() const;
    /// Tells the parent again, as when what counts has changed.
    void Refresh() const;
    /// For a child group: sets this group's dot `dot`.
    Feed FeedOf(int dot) {
        return [this, dot](bool isLit) { Set(dot, isLit); };
    }

private:
    std::vector<bool> _dots;
    Feed _parent;
    Counts _counts;
};

}  // namespace vosk
