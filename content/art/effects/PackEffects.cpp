/*
 * Packs what visual effects need into one folder of the bundle: meshes built in code, one GLB file
 * each, and templates split out of the XML sources, one file for each effect. Templates are parsed
 * into nodes and written back as text, with the id moved from the attributes into the file name.
 */
#include "content/art/Art.h"
#include "content/art/kit/Glb.h"
#include "content/art/models/Gear.h"
#include "content/packer/XmlText.h"
#include "engine/text/Xml.h"

namespace vosk::content {
namespace {

constexpr Rgb kWhite = 0xffffff;
constexpr std::string_view kFolder = "BundleData/Effect/";

/// White where a template gives the colour.
std::vector<NamedShape> Meshes() {
    // Shared by the reticle, which sets four of them around its hoop.
    const Shape chevron = Plate({{-0.2f, 0.28f}, {0.2f, 0.28f}, {0, 0}}, 0, kWhite).Turn({90, 0, 0});
    // The base of the spikes mesh: a larger one in the middle and six tilted ones around it.
    const Shape spike = Gem(0.16f, 1.5f, kWhite, 4).At({0, 0.3f, 0});
    return {
        {"mesh_arrow", Arrow().Turn({90, 0, 0}).Glow()},
        {"mesh_slash", Halo(0.5f, 1.25f, 1.35f, kWhite, 170) + Halo(1.1f, 1.3f, 1.38f, kWhite, 140)},
        {"mesh_column", Lathe({{1, 0}, {1, 1}}, kWhite, 14).Fade(0.55f, 0).Veil()},
        {"mesh_runes", Halo(0.91f, 0.97f, 1.03f, kWhite) + Halo(0.69f, 0.73f, 0.77f, kWhite) +
                           Box({1.03f, 0.001f, 0.03f}, kWhite).At({0, 0, 0.516f}).Around(8).Veil() +
                           Patch(0.06f, kWhite, 4).At({0, 0, 0.85f}).Around(12).Veil()},
        {"mesh_reticle",
         Hoop(0.8f, 0.055f, kWhite, 20).Scale({1, 0.1f, 1}).Glow() + chevron.At({0, 0, 0.84f}).Around(4).Glow()},
        {"mesh_pointer", Gem(0.16f, 0.5f, kWhite, 4).Glow()},
        {"mesh_spikes", (spike.Scale(1.3f) + spike.Turn({28, 0, 0}).At({0, 0, 0.4f}).Around(6)).Glow()},
        {"mesh_bubble", Ball(1, kWhite, 12).Fade(0.3f, 0.06f).Veil()},
        {"mesh_meteor", Ball(0.5f, 0xc83818, 7).Shade(0xffd060).Rough(0.08f).Glow()},
    };
}

// Writes a node and, by recursion, its children. A node without children becomes a self-closing
// tag; just tags, attributes and children are written.
std::string Write(const XmlNode& node) {
    std::string text = "<" + node.tag;
    for (const auto& [name, value] : node.attributes) text += AttributeText(name, value);
    if (node.children.empty()) return text + "/>\n";
    text += ">\n";
    for (const XmlNode& child : node.children) text += Write(child);
    return text + "</" + node.tag + ">\n";
}

}  // namespace

void PackEffects(Pack& pack) {
    for (NamedShape& mesh : Meshes()) {
        mesh.castsShadows = false;
        // The mesh named mesh_arrow, for example, ends up as BundleData/Effect/mesh_arrow.glb.
        pack.Add(fmt::format("{}{}.glb", kFolder, mesh.name), WriteGlb({mesh}));
    }
    for (const auto& path : pack.List("content/art/effects", ".xml")) {
        // The root element is just a container: each of its children is an effect of its own, so
        // one source can hold several.
        for (XmlNode& effect : ParseXml(pack.ReadText(path), path.string()).children) {
            // Copied into a string because the attribute it comes from is erased below, while the
            // file name still needs it.
            const std::string id(effect.Get("id"));
            // Without an id there would be no name for the file.
            if (id.empty()) effect.Fail("An effect needs an id");
            std::erase_if(effect.attributes, [](const auto& attribute) { return attribute.name == "id"; });
            pack.Add(fmt::format("{}{}.xml", kFolder, id), Write(effect));
        }
    }
}

}  // namespace vosk::content
