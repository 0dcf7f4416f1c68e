#include "engine/canvas_renderer/ui_batcher.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

void UiBatcher::Begin(int screenWidth, int screenHeight) {
  screenWidth_ = screenWidth;
  screenHeight_ = screenHeight;
  geometry_.Clear();
  pieces_.clear();
  keys_.clear();
  runs_.clear();
}

void UiBatcher::BeginPiece(const UiMaterialKey& key) {
  open_ = Piece{};
  open_.key = key;
  open_.firstVertex = geometry_.VertexCount();
  open_.firstIndex = geometry_.IndexCount();
}

void UiBatcher::EndPiece() {
  Piece& p = open_;
  p.vertexEnd = geometry_.VertexCount();
  p.indexEnd = geometry_.IndexCount();
  p.x0 = p.y0 = INFINITY;
  p.x1 = p.y1 = -INFINITY;
  for (std::uint32_t v = p.firstVertex; v < p.vertexEnd; ++v) {
    const Vector2 at = geometry_.vertices[v].position;
    p.x0 = std::min(p.x0, at.x);
    p.y0 = std::min(p.y0, at.y);
    p.x1 = std::max(p.x1, at.x);
    p.y1 = std::max(p.y1, at.y);
  }
  bool keep = p.indexEnd > p.firstIndex && p.x0 < static_cast<float>(screenWidth_) && p.x1 > 0 &&
              p.y0 < static_cast<float>(screenHeight_) && p.y1 > 0;
  if (keep && p.key.clipped) {
    const PixelClip& c = p.key.clip;
    const float cx0 = static_cast<float>(c.x0), cy0 = static_cast<float>(c.y0);
    const float cx1 = static_cast<float>(c.x1), cy1 = static_cast<float>(c.y1);
    keep = p.x0 < cx1 && p.x1 > cx0 && p.y0 < cy1 && p.y1 > cy0;
    if (p.x0 >= cx0 && p.x1 <= cx1 && p.y0 >= cy0 && p.y1 <= cy1) {
      p.key.clipped = false;  // wholly inside: it batches with unclipped neighbours
      p.key.clip = {};
    } else {
      p.x0 = std::max(p.x0, cx0);
      p.y0 = std::max(p.y0, cy0);
      p.x1 = std::min(p.x1, cx1);
      p.y1 = std::min(p.y1, cy1);
    }
  }
  if (!keep) {
    geometry_.vertices.resize(p.firstVertex);
    geometry_.indices.resize(p.firstIndex);
    return;
  }
  p.keyId = KeyId(p.key);
  // Above every earlier piece it overlaps: level with one of its own material (they draw in
  // order within a run), one level higher than one of another material.
  for (const Piece& below : pieces_) {
    if (Overlap(p, below)) p.depth = std::max(p.depth, below.depth + (below.keyId == p.keyId ? 0 : 1));
  }
  pieces_.push_back(p);
}

int UiBatcher::KeyId(const UiMaterialKey& key) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i] == key) return static_cast<int>(i);
  }
  keys_.push_back(key);
  return static_cast<int>(keys_.size()) - 1;
}

const std::vector<UiRun>& UiBatcher::MakeRuns() {
  runs_.clear();
  order_.resize(pieces_.size());
  for (std::uint32_t i = 0; i < order_.size(); ++i) order_[i] = i;
  std::sort(order_.begin(), order_.end(), [this](std::uint32_t a, std::uint32_t b) {
    const Piece &pa = pieces_[a], &pb = pieces_[b];
    if (pa.depth != pb.depth) return pa.depth < pb.depth;
    if (pa.keyId != pb.keyId) return pa.keyId < pb.keyId;
    return a < b;
  });
  // Within a level, materials may go in any order: the one the previous level ended with goes
  // first, so that the two join into one run.
  int lastKey = -1;
  for (std::size_t begin = 0; begin < order_.size();) {
    const int depth = pieces_[order_[begin]].depth;
    std::size_t end = begin;
    while (end < order_.size() && pieces_[order_[end]].depth == depth) ++end;
    auto first = order_.begin() + static_cast<std::ptrdiff_t>(begin),
         last = order_.begin() + static_cast<std::ptrdiff_t>(end);
    auto match = std::find_if(first, last, [&](std::uint32_t i) { return pieces_[i].keyId == lastKey; });
    if (match != last && match != first) {
      auto matchEnd = std::find_if(match, last, [&](std::uint32_t i) { return pieces_[i].keyId != lastKey; });
      std::rotate(first, match, matchEnd);
    }
    lastKey = pieces_[order_[end - 1]].keyId;
    begin = end;
  }
  for (std::uint32_t i = 0; i < order_.size(); ++i) {
    const Piece& piece = pieces_[order_[i]];
    if (runs_.empty() || keys_[static_cast<std::size_t>(piece.keyId)] != runs_.back().key) {
      runs_.push_back({keys_[static_cast<std::size_t>(piece.keyId)], i, 0, 0});
    }
    runs_.back().pieceCount++;
    runs_.back().vertexCount += piece.vertexEnd - piece.firstVertex;
  }
  return runs_;
}

void UiBatcher::FillMesh(const UiRun& run, MeshData& out) const {
  std::size_t indexCount = 0;
  for (std::uint32_t k = run.firstPiece; k < run.firstPiece + run.pieceCount; ++k) {
    const Piece& piece = pieces_[order_[k]];
    indexCount += piece.indexEnd - piece.firstIndex;
  }
  out.normals.clear();
  out.positions.resize(run.vertexCount);
  out.uvs.resize(run.vertexCount);
  out.colors.resize(run.vertexCount);
  out.indices.resize(indexCount);
  std::uint32_t base = 0;
  std::size_t next = 0;
  for (std::uint32_t k = run.firstPiece; k < run.firstPiece + run.pieceCount; ++k) {
    const Piece& piece = pieces_[order_[k]];
    for (std::uint32_t v = piece.firstVertex; v < piece.vertexEnd; ++v) {
      const UiVertex& vertex = geometry_.vertices[v];
      const std::uint32_t to = base + (v - piece.firstVertex);
      out.positions[to] = glm::vec3(vertex.position, 0.0f);
      out.uvs[to] = vertex.uv;
      out.colors[to] = vertex.color;
    }
    for (std::uint32_t i = piece.firstIndex; i < piece.indexEnd; ++i) {
      out.indices[next++] = geometry_.indices[i] - piece.firstVertex + base;
    }
    base += piece.vertexEnd - piece.firstVertex;
  }
}

}  // namespace engine::ui
