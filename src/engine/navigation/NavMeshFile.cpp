/*
 * Turns a navigation mesh into bytes and back, and refuses one that breaks its rules. Reading and
 * writing pass through the same list order, so their layouts agree. Read copies everything first
 * and checks it after, while Write checks before it puts out a byte. The checks run from the whole
 * file to the single polygon, because the later ones index with what the earlier ones have proved.
 */
#include "engine/navigation/NavMeshFile.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace vosk {
namespace {

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

// The order of these visits is the order in the file, so changing it makes existing files
// unreadable. `File` is a template parameter so that a constant mesh can be visited too.
template <class File, class Visit>
void ForEachList(File& file, Visit visit) {
    visit(file.vertices);
    visit(file.polygons);
    visit(file.details);
    visit(file.detailVertices);
    visit(file.detailTriangles);
}

// With all six places used there is no `kNone` to find, and the end of the array gives 6.
size_t CornerCount(const NavMeshFile::Polygon& polygon) {
    return std::find(polygon.corners.begin(), polygon.corners.end(), NavMeshFile::kNone) - polygon.corners.begin();
}

/// Whether `other` lies across the edge from `first` to `second`, and names `polygon` across it in turn. The query
/// library walks from polygon to polygon trusting this, and may go round for ever where it does not hold.
bool IsAcross(const NavMeshFile::Polygon& other, size_t polygon, uint16_t first, uint16_t second) {
    const size_t count = CornerCount(other);
    // Neighbours run along a shared edge in opposite directions: an edge from 4 to 7 here must be
    // one from 7 to 4 there. The remainder joins the last corner to the first.
    for (size_t i = 0; i < count; ++i) {
        if (other.corners[i] == second && other.corners[(i + 1) % count] == first)
            return other.neighbours[i] == polygon;
    }
    return false;
}

void CheckPolygon(const NavMeshFile& file, size_t index) {
    const NavMeshFile::Polygon& polygon = file.polygons[index];
    const NavMeshFile::Detail& detail = file.details[index];
    const size_t count = CornerCount(polygon);
    Require(count >= 3, "a polygon has fewer than three corners");
    for (size_t i = 0; i < count; ++i) {
        Require(polygon.corners[i] < file.vertices.size(), "a corner is out of range");
        const uint16_t neighbour = polygon.neighbours[i];
        if (neighbour == NavMeshFile::kNone) continue;
        // This must come before `IsAcross`, whose argument already indexes the polygons with the
        // neighbour.
        Require(neighbour < file.polygons.size(), "a neighbour is out of range");
        Require(neighbour != index &&
                    IsAcross(file.polygons[neighbour], index, polygon.corners[i], polygon.corners[(i + 1) % count]),
                "a neighbour does not share its edge");
    }

    // The sums are made in 64 bits because in 32 a first vertex of 0xffffffff with 4 vertices
    // would wrap round to 3 and pass. Triangles name their corners in one byte, which the limit of
    // 255 vertices fits.
    Require(detail.vertexCount >= count && detail.vertexCount <= 255 && detail.triangleCount <= 255 &&
                uint64_t{detail.firstVertex} + detail.vertexCount <= file.detailVertices.size() &&
                uint64_t{detail.firstTriangle} + detail.triangleCount <= file.detailTriangles.size(),
            "a height mesh is out of range");
    bool hasOutline = false;
    for (const auto& triangle : std::span(file.detailTriangles).subspan(detail.firstTriangle, detail.triangleCount)) {
        for (const uint8_t corner : triangle.corners)
            Require(corner < detail.vertexCount, "a triangle is out of range");
        // The mask picks the lower bit of each of the three edges: 0b000100 marks the second edge
        // as outline, while 0b101010 marks none.
        hasOutline |= (triangle.edgeFlags & 0b010101) != 0;
    }
    Require(hasOutline, "a height mesh has no outline");
}

void Check(const NavMeshFile& file) {
    const NavMeshFile::Header& header = file.header;
    Require(header.magic == NavMeshFile::Header().magic, "it is no navigation mesh");
    Require(IsWithinWorld(header.min) && IsWithinWorld(header.max) && header.min.x < header.max.x &&
                header.min.y < header.max.y && header.min.z < header.max.z,
            "its bounds are invalid");
    // A size that is not a number fails both comparisons and so is refused.
    for (const float size : {header.cellSize, header.cellHeight}) Require(size >= 0.01f && size <= 10, "bad cell size");
    Require(!file.polygons.empty(), "nothing is walkable");
    // The top bit of a neighbour has a meaning of its own to the query library.
    Require(file.polygons.size() < 0x8000 && file.vertices.size() < NavMeshFile::kNone, "it is too large");
    // `CheckPolygon` takes the details by the polygon's index, so the two lists must be equally
    // long before the loop below.
    Require(file.details.size() == file.polygons.size(), "its heights are missing");
    Require(std::all_of(file.detailVertices.begin(), file.detailVertices.end(), IsWithinWorld), "a height is invalid");
    for (size_t i = 0; i < file.polygons.size(); ++i) CheckPolygon(file, i);
}

}  // namespace

// NaN and infinity both fail the comparison. Two points that pass are less than 2e6 apart on each
// axis, so their squared distance stays below 1.2e13.
bool IsWithinWorld(Vec3 point) { return glm::all(glm::lessThan(glm::abs(point), Vec3(1e6f))); }

NavMeshFile NavMeshFile::Read(std::span<const uint8_t> bytes) {
    // `bytes` is this function's own view, so cutting off its front moves the reading place and
    // leaves the caller's span alone.
    const auto take = [&bytes](void* into, size_t size) {
        Require(size <= bytes.size(), "it is cut short");
        std::copy_n(bytes.begin(), size, static_cast<uint8_t*>(into));
        bytes = bytes.subspan(size);
    };
    NavMeshFile file;
    take(&file.header, sizeof file.header);
    ForEachList(file, [&](auto& list) {
        uint32_t count;
        take(&count, sizeof count);
        // Dividing what is left cannot overflow as multiplying the count could, and it stops a
        // damaged count before memory is taken for it. With 100 bytes left and 12 for each
        // element, at most 8 are accepted.
        Require(count <= bytes.size() / sizeof list[0], "it is cut short");
        list.resize(count);
        take(list.data(), count * sizeof list[0]);
    });
    Check(file);
    return file;
}

std::vector<uint8_t> NavMeshFile::Write() const {
    Check(*this);
    std::vector<uint8_t> bytes;
    const auto put = [&bytes](const void* data, size_t size) {
        bytes.insert(bytes.end(), static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
    };
    put(&header, sizeof header);
    ForEachList(*this, [&](const auto& list) {
        const auto count = static_cast<uint32_t>(list.size());
        put(&count, sizeof count);
        // Elements go out as they lie in memory, so a change to the fields of these structs
        // changes the file format.
        put(list.data(), count * sizeof list[0]);
    });
    return bytes;
}

}  // namespace vosk
