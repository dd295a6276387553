/*
 * Plans and bakes the pictures of SVG sources. PlanTogether reads the files in parallel, then adds
 * an item for each drawing and one for each folder with pictures that share pages. A picture that
 * stands alone is finished by its own item, while a shared one is first rasterized to an
 * intermediate asset. BakeAtlas reads those assets, pastes them onto pages, and writes a
 * description for each picture and then the pages.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "bake/compiler.h"
#include "bake/parallel.h"
#include "bake/picture/atlas_layout.h"
#include "bake/picture/rasterize.h"
#include "bake/pipeline/refusals.h"
#include "bake/yaml.h"
#include "engine/render/packed_image.h"

namespace mibbo::bake {
namespace {

constexpr int kLongestSharedSide = 512;
constexpr std::string_view kSiteFolder = "site/";
/// A picture on its way into an atlas, so that one changed drawing does not redraw its folder.
constexpr const char* kRasterKind = "raster";

Json::Object Description(const Drawing& drawing) {
    const Vec4 border = drawing.border;
    return {{"size", Json::Array{drawing.size.x, drawing.size.y}},
            {"pivot", Json::Array{drawing.pivot.x, drawing.pivot.y}},
            {"border", Json::Array{border.x, border.y, border.z, border.w}},
            {"pixelsPerUnit", drawing.pixelsPerUnit}};
}

bool IsForSite(const Drawing& drawing) {
    return drawing.key.starts_with(kSiteFolder);
}

bool StandsAlone(const Drawing& drawing) {
    // The limit itself still shares: a side of 512 texels goes into an atlas, one of 513 does not.
    return drawing.alone || IsForSite(drawing) ||
           std::max(drawing.Texels().x, drawing.Texels().y) > kLongestSharedSide;
}

Item DrawingItem(const Source& source, const std::shared_ptr<const Drawing>& drawing) {
    const bool alone = StandsAlone(*drawing);
    Item item;
    item.source = &source;
    // The settings are attributes of the element, so its XML brings them into the hash. Includes
    // inherited from the root may be missing there, and variants of one picture differ only in
    // their parameters, so both are added by themselves.
    item.hash.Add(drawing->svg.ToXml()).Add(fmt::format("{}", fmt::join(drawing->includes, " ")));
    for (const auto& [name, value] : drawing->parameters) item.hash.Add(name).Add(value);
    if (IsForSite(*drawing)) {
        item.run = [drawing](Job& job) {
            // The folder's prefix is cut off: site/icons/star is written as icons/star.png.
            job.WriteSiteFile(drawing->key.substr(kSiteFolder.size()) + ".png",
                              Rasterize(*drawing, job).EncodePng());
        };
        // A site picture lists no assets, so its key, which sets the file's path, has to be part
        // of the hash.
        item.hash.Add(drawing->key);
        return item;
    }
    item.assets = {{alone ? "picture" : kRasterKind, drawing->key}};
    // A raster serves only as input to its folder's atlas, so it is not marked as delivered.
    item.delivered = alone;
    item.run = [drawing, alone, asset = item.assets[0]](Job& job) {
        const std::string image = PackedImage::Pack(Rasterize(*drawing, job));
        // A picture that stands alone carries its description as a line of JSON before the image.
        // A raster is the bare image, as BakeAtlas expects.
        job.Write(asset, alone ? Json(Description(*drawing)).Dump() + "\n" + image : image);
    };
    return item;
}

void PasteWithMargin(const Bitmap& bitmap, glm::ivec2 topLeft, Bitmap& page) {
    // The loops run past the bitmap by the margin, and clamping repeats its nearest edge there: x
    // = -4 reads column 0. Sampling near the border then meets the picture's own colours, not its
    // neighbour's. The bitmap must not be empty, and `topLeft` must leave room for the margin, as
    // LayOutAtlas sees to.
    for (int y = -AtlasLayout::kMargin; y < bitmap.height + AtlasLayout::kMargin; ++y) {
        for (int x = -AtlasLayout::kMargin; x < bitmap.width + AtlasLayout::kMargin; ++x) {
            page.At(topLeft.x + x, topLeft.y + y) =
                bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
        }
    }
}

/// The page's line of JSON, before its image.
std::string PageHeader(bool drawnSmaller) {
    Json header = Json::Object{};
    // The mark is left out when it is false, so an ordinary page starts with an empty object.
    if (drawnSmaller) header.Set("drawnSmaller", true);
    return header.Dump() + "\n";
}

/// The pictures agree in `drawnSmaller`.
void BakeAtlas(const Source& source, const std::vector<std::shared_ptr<const Drawing>>& drawings, Job& job) {
    std::vector<glm::ivec2> sizes;
    // Sizes come from the drawings and not from their rasters, so a refused picture leaves its
    // place blank and the others stay where they are.
    for (const auto& drawing : drawings) sizes.push_back(drawing->Texels());
    const AtlasLayout layout = LayOutAtlas(sizes);
    const auto pageName = [&](std::size_t page) {
        return AssetName{"atlas", source.KeyOf(fmt::format("page_{}", page))};
    };
    std::vector<Bitmap> pages;
    for (const auto& size : layout.pageSizes) pages.emplace_back(size.x, size.y);

    for (std::size_t index = 0; index < drawings.size(); ++index) {
        const Drawing& drawing = *drawings[index];
        const auto [page, topLeft] = layout.places[index];
        try {
            const std::string& bytes = job.Read({kRasterKind, drawing.key});
            const auto image =
                PackedImage::Read({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
            PasteWithMargin(image.value().Unpack(), topLeft, pages[page]);
        } catch (const NeedsRefusedAsset&) {
            continue;  // Its neighbours are still good.
        }
        Json picture = Description(drawing);
        picture.Set("atlas", pageName(page).key);
        // The rectangle is in texels of the page and leaves out the margin.
        picture.Set("rect", Json::Array{topLeft.x, topLeft.y, sizes[index].x, sizes[index].y});
        job.Write({"picture", drawing.key}, picture.Dump(), {pageName(page)});
    }
    // Pages are packed only after the loop, when the last picture has been pasted. There is at
    // least one drawing, since a folder comes into being with its first.
    for (std::size_t page = 0; page < pages.size(); ++page)
        job.Write(pageName(page),
                  PageHeader(drawings.front()->drawnSmaller) + PackedImage::Pack(pages[page]));
}

class PictureCompiler final : public Compiler {
public:
    std::vector<std::string> Suffixes() const override { return {".svg"}; }
    std::vector<std::string> Code() const override {
        return {"tools/bake/picture", "tools/bake/placeholders.cpp", "src/engine/render/packed_image.cpp"};
    }

    void PlanTogether(const std::vector<const Source*>& sources, Plan& plan) const override {
        // Each source has a slot of its own, so the threads write their results without a lock.
        std::vector<std::vector<Drawing>> drawingsOf(sources.size());
        InParallel(sources.size(), [&](std::size_t index) {
            try {
                drawingsOf[index] = ReadDrawings(*sources[index]);
            } catch (const std::exception& refusal) {
                // Work given to InParallel must not throw, so a refusal is reported here, possibly
                // from several threads at once, and the file is left with no drawings.
                plan.Report(refusal);
            }
        });

        struct Folder {
            Item atlas;
            /// The first of them sets the pages' mark, and is named when another disagrees.
            std::vector<std::shared_ptr<const Drawing>> drawings;
        };
        std::map<std::string, Folder> folders;
        // Runs on one thread in the order of the sources, so the order of the pictures does not
        // depend on which file was read first.
        for (std::size_t index = 0; index < sources.size(); ++index) {
            for (Drawing& read : drawingsOf[index]) {
                // The drawing's own item and its folder's atlas both hold on to it until they run,
                // hence the shared pointer to something constant.
                const auto drawing = std::make_shared<const Drawing>(std::move(read));
                plan.Add(DrawingItem(*sources[index], drawing));
                // This comes before the lookup, which would otherwise create a folder without
                // pictures.
                if (StandsAlone(*drawing)) continue;
                auto& [atlas, drawings] = folders[sources[index]->folder];
                if (!drawings.empty() && drawing->drawnSmaller != drawings.front()->drawnSmaller) {
                    // The mark belongs to the pages, and one picture drawn at full size there would keep
                    // their finest level sent whenever it shows. The first picture read sets it, and that
                    // may be the odd one, so the message names both.
                    plan.Report(Refusal(drawing->svg.path, drawing->svg.line,
                                        fmt::format("'{}' shares its folder's pages with '{}', which differs "
                                                    "from it in data-drawn-smaller",
                                                    drawing->key, drawings.front()->key)));
                    continue;
                }
                // Later pictures overwrite this, so the atlas ends up with the last source that
                // added one.
                atlas.source = sources[index];
                atlas.assets.push_back({"picture", drawing->key});
                // The description gives the size in viewBox units, but the layout works in texels.
                // Doubling the scale changes the pages and not the description, so the scale is
                // hashed too.
                atlas.hash.Add(Json(Description(*drawing))).Add(drawing->scale);
                drawings.push_back(drawing);
            }
        }
        for (auto& [name, folder] : folders) {
            // A folder is made with the first of its pictures.
            folder.atlas.hash.Add(folder.drawings.front()->drawnSmaller ? 1.0 : 0.0);
            // Moving the drawings empties the folder's list, so the mark has to be hashed before
            // this.
            folder.atlas.run = [source = folder.atlas.source, drawings = std::move(folder.drawings)](
                                   Job& job) { BakeAtlas(*source, drawings, job); };
            plan.Add(std::move(folder.atlas));
        }
    }
};

}  // namespace

MIBBO_REGISTER_COMPILER(PictureCompiler);

}  // namespace mibbo::bake
