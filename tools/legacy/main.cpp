// legacy-sample: writes a sample saved game of the earlier release, to try the import by hand.
//
//   legacy-sample [--missing KEY] [--formula-key TEXT] [--marker VALUE] [--unquoted] FILE

#include <CLI/CLI.hpp>

#include <iostream>
#include <optional>
#include <string>

#include "tools/legacy/legacy_sample.h"

int main(int argc, char** argv) {
  CLI::App cli{"Writes a sample saved game of the earlier release."};
  std::string file;
  std::string missing;
  // Optional, so that an option left out differs from one given an empty text.
  std::optional<std::string> formulaKey;
  std::optional<std::string> marker;
  bool unquoted = false;
  cli.add_option("file", file, "the database to write")->required();
  cli.add_option("--missing", missing, "leave out the row of this key");
  cli.add_option("--formula-key", formulaKey, "store the recipe under this key in place of its id");
  cli.add_option("--marker", marker, "add a \"recovered\" row with this value");
  cli.add_flag("--unquoted", unquoted, "store the base64 without the quotes of a JSON string");
  // Returns from main by itself on a bad command line or a request for help, so nothing is written
  // then.
  CLI11_PARSE(cli, argc, argv);

  lk::legacy_sample::Save save = lk::legacy_sample::Sample();
  if (formulaKey) {
    // Sample puts exactly one recipe in this map, so entry 0 exists; its value stays and only the
    // key changes.
    save.userData.mutable_formulawarehousemap(0)->set_key(*formulaKey);
  }
  std::vector<lk::legacy_sample::Row> rows;
  for (auto& row : lk::legacy_sample::Rows(save, !unquoted)) {
    // A key that matches no row leaves all five in place, without an error.
    if (row.first != missing) {
      rows.push_back(std::move(row));
    }
  }
  // Added after the filter, so --missing cannot remove it. With one row left out and a marker, the
  // count printed is again 5.
  if (marker) {
    rows.emplace_back("recovered", *marker);
  }
  try {
    // Deletes an existing file before writing, so a failure here does not bring the old database
    // back.
    lk::legacy_sample::WriteDb(file, rows);
  } catch (const std::exception& error) {
    std::cerr << error.what() << "\n";
    return 1;
  }
  std::cout << file << ": " << rows.size() << " rows\n";
  return 0;
}
