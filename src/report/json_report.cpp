#include "report/json_report.h"

namespace report {

void WriteJsonReport(const ChanceReport& report, std::ostream& out) {
  nlohmann::ordered_json json = {{"draws", report.draws}};
  for (const auto& section : SectionsOf(report))
    json[std::string(section->key())] = section->Json();
  out << json.dump(2) << "\n";
}

}  // namespace report
