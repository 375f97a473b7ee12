/*
 * Bakes drawings into atlases for the package. Art files and icon lists are read one after another
 * into a single list of drawings, which is rendered in parallel, grouped by atlas name and then
 * packed, again in parallel. The pack is shared by the packing threads, so adding to it is guarded
 * by a mutex. Backdrops take the same path from their own folder.
 */
#include "content/theme/Theme.h"

#include <atomic>
#include <future>

#include "content/theme/ArtXml.h"
#include "content/theme/AtlasSheet.h"

namespace vosk::content {
namespace {

constexpr int kThreads = 4;

// Threads draw indexes from a shared counter, so each index is handed out once, in no fixed order
// of completion. `work` must bear concurrent calls. get() rethrows an exception from a worker; the
// remaining futures then wait in their destructors, so no thread outlives the counter.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers;
    for (int i = 0; i < kThreads; ++i) {
        workers.push_back(std::async(std::launch::async, [&] {
            for (size_t index; (index = next++) < count;) work(index);
        }));
    }
    for (auto& worker : workers) worker.get();
}

std::vector<Drawing> ReadArtFolder(const Pack& pack, const char* folder) {
    std::vector<Drawing> drawings;
    for (const auto& path : pack.List(folder, ".xml")) {
        try {
            for (Drawing& drawing : ReadArt(pack.ReadText(path))) drawings.push_back(std::move(drawing));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}: {}", path.string(), error.what()));
        }
    }
    return drawings;
}

void Bake(const std::vector<Drawing>& drawings, Pack& pack) {
    const std::string definitions = InnerSvg(ParseArtXml(pack.ReadText("content/theme/Paints.xml")).document_element());
    // Sized in advance, so that each thread writes its own element and the pointers collected
    // below stay valid. The elements point into `drawings`.
    std::vector<BakedSprite> sprites(drawings.size());
    ForEachInParallel(drawings.size(), [&](size_t i) {
        sprites[i] = {&drawings[i], drawings[i].aliasOf.empty() ? Rasterize(drawings[i], definitions) : Image()};
    });

    std::map<std::string, std::vector<const BakedSprite*>> atlases;
    for (const BakedSprite& sprite : sprites) {
        // A sprite listed in several atlases is rendered once and packed into each.
        for (const std::string& atlas : sprite.drawing->atlases) atlases[atlas].push_back(&sprite);
    }
    std::mutex packing;
    ForEachInParallel(atlases.size(), [&](size_t i) {
        // A map has no index, so the entry is reached by stepping from the start.
        const auto& [name, members] = *std::next(atlases.cbegin(), static_cast<ptrdiff_t>(i));
        const AtlasSheet sheet = AtlasSheet::Of(members);
        Bytes png = sheet.image.EncodePng();
        // Taken after arranging and encoding, so the slow work still runs in parallel.
        const std::lock_guard lock(packing);
        pack.AddToPackage(fmt::format("atlases/{}.atlas", name), sheet.index);
        pack.AddToPackage(fmt::format("atlases/{}.png", name), std::move(png));
    });
}

}  // namespace

Generator ThemeGenerator() {
    return {"theme", {"content/theme", "content/icons"}, [](Pack& pack) {
                std::vector<Drawing> drawings = ReadArtFolder(pack, "content/theme/art");
                // Icons follow the art, so in an atlas where both have a name, the art is kept.
                for (Drawing& icon : ReadIcons(pack)) drawings.push_back(std::move(icon));
                Bake(drawings, pack);
            }};
}

Generator BackdropGenerator() {
    return {"backdrops",
            {"content/theme/backdrops", "content/theme/Paints.xml", "content/theme/*.cpp"},
            [](Pack& pack) { Bake(ReadArtFolder(pack, "content/theme/backdrops"), pack); }};
}

}  // namespace vosk::content
