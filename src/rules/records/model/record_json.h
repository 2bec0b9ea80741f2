#pragma once

// The JSON form of the parts of records that are links rather than data. Include it (from .cpp files only)
// wherever tiles, dishes or props are converted to or from JSON.

#include "foundation/json/json_util.h"
#include "rules/records/config/dish_config.h"
#include "rules/records/config/tile_config.h"
#include "rules/records/model/prop_data.h"
#include "rules/records/model/tile_data.h"

namespace lk {

// A record's link to its table row is written as the row, so that the document says what the record was; on
// reading it is skipped, and the owner links the row of the loaded table by id.
template <JsonRecord Row>
struct JsonConverter<const Row*> {
  static void WriteText(std::string& out, const Row* const& row, int depth) {
    if (row == nullptr) {
      out += "null";
    } else {
      json_detail::WriteText(out, *row, depth + 1);
    }
  }
  static void Read(const nlohmann::ordered_json&, const Row*&) {}
};

// The covered tiles of a block are rebuilt from the ids after loading.
template <>
struct JsonConverter<SlaveTileList> {
  static void Write(nlohmann::ordered_json& out, const SlaveTileList&) { out = nlohmann::ordered_json::array(); }
  static void Read(const nlohmann::ordered_json&, SlaveTileList&) {}
};

template <>
struct JsonConverter<MergeTileChangeEvent> {
  static void Write(nlohmann::ordered_json& out, const MergeTileChangeEvent&) {
    out = nlohmann::ordered_json::object();
  }
  static void Read(const nlohmann::ordered_json&, MergeTileChangeEvent&) {}
};

template <>
struct JsonConverter<ConveyorTileChangeEvent> {
  static void Write(nlohmann::ordered_json& out, const ConveyorTileChangeEvent&) {
    out = nlohmann::ordered_json::object();
  }
  static void Read(const nlohmann::ordered_json&, ConveyorTileChangeEvent&) {}
};

// A link to a view is never stored.
template <>
struct JsonConverter<ViewLink> {
  static void Write(nlohmann::ordered_json& out, const ViewLink&) { out = nullptr; }
  static void Read(const nlohmann::ordered_json&, ViewLink&) {}
};

}  // namespace lk
