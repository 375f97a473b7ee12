/*
 * Fills the published version into the configuration text and adds the result to the site under
 * two paths.
 */
#include "content/packer/Configuration.h"

namespace vosk::content {

void PackConfiguration(Pack& pack) {
    constexpr std::string_view kPlaceholder = "$version";
    std::string text = pack.ReadText("content/Vosk_Config.json");
    // The search restarts from the front, and ends because the version doesn't contain the
    // placeholder.
    for (size_t at; (at = text.find(kPlaceholder)) != text.npos;)
        text.replace(at, kPlaceholder.size(), kPublishedVersion);
    pack.AddToSite("p2elive/Vosk_Config.json", text);
    pack.AddToSite("p2edev/Vosk_Config.json", text);
}

}  // namespace vosk::content
