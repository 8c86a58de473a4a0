/*
 * Loads the table of conversion cases from the JSON file named by ZIVARO_CONVERSION_CASES and
 * turns each row into a ConversionCase. Each option is both set in ConversionOptions for the core
 * and written out as a command-line argument. An unknown kind, tone style, format, option or front
 * throws a runtime_error naming the row. So does a row with both or neither of output and refused.
 */
#include "dictionary/conversion/testing/conversion_cases.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "dictionary/conversion/form_names.h"

namespace zivaro::testing_support {

namespace {

using nlohmann::json;

// Prefixes the message with the table's path and the case id, so a failing row can be found in the
// file.
std::runtime_error row_error(const std::string& id, const std::string& what)
{
    return std::runtime_error(std::string(ZIVARO_CONVERSION_CASES) + ": case " + id + ": " + what);
}

// `parse` answers something optional-like: empty when the name is unknown, which becomes a row
// error rather than a default.
template <class Value, class Parse>
Value parsed(const std::string& id, const std::string& name, Parse parse)
{
    const auto value = parse(name);
    if (!value) throw row_error(id, "unknown name \"" + name + "\"");
    return *value;
}

void take_options(const json& options, ConversionCase& row)
{
    // A missing kind throws the JSON library's own exception from at(), not a row error.
    const std::string kind = options.at("kind").get<std::string>();
    // The kind sets the whole read options before the loop, so that tones given in the same row
    // override its default rather than being overwritten by it.
    row.options.read = parsed<ReadOptions>(row.id, kind, read_options_from_kind_name);
    // The arguments always begin with the kind, whatever order the keys come in.
    row.arguments = {"--kind", kind};
    for (const auto& [key, value] : options.items()) {
        if (key == "kind") continue;
        if (key == "tones" || key == "format") {
            const std::string name = value.get<std::string>();
            if (key == "tones") row.options.read.tones = parsed<ToneStyle>(row.id, name, tone_style_from_name);
            if (key == "format") row.options.layout.format = parsed<OutputFormat>(row.id, name, output_format_from_name);
            // Named values are passed as two arguments, for instance "--tones" "marks".
            row.arguments.insert(row.arguments.end(), {"--" + key, name});
            continue;
        }
        // The boolean options that map straight onto a field; by_character is handled apart,
        // because it is inverted.
        bool* flag = key == "sandhi"             ? &row.options.read.sandhi
                     : key == "names"            ? &row.options.read.names
                     : key == "keep_non_chinese" ? &row.options.layout.keep_non_chinese
                                                 : nullptr;
        if (key == "by_character") {
            // by_character true means by_words false.
            row.options.segment.by_words = !value.get<bool>();
        } else if (flag != nullptr) {
            *flag = value.get<bool>();
        } else {
            throw row_error(row.id, "unknown option \"" + key + "\"");
        }
        // Only a true flag gives an argument, with underscores turned to hyphens: keep_non_chinese
        // true gives "--keep-non-chinese". A false flag gives none.
        if (value.get<bool>()) {
            std::string argument = "--" + key;
            std::ranges::replace(argument, '_', '-');
            row.arguments.push_back(argument);
        }
    }
}

std::vector<Front> fronts_of(const json& row)
{
    // A row with no fronts is given by all three.
    if (!row.contains("fronts")) return {Front::Core, Front::Cli, Front::Window};
    std::vector<Front> fronts;
    for (const json& name : row.at("fronts")) {
        const std::string front = name.get<std::string>();
        if (front == "core") fronts.push_back(Front::Core);
        else if (front == "cli") fronts.push_back(Front::Cli);
        else if (front == "window") fronts.push_back(Front::Window);
        else throw row_error(row.at("id").get<std::string>(), "unknown front \"" + front + "\"");
    }
    return fronts;
}

ConversionCase case_of(const json& row)
{
    ConversionCase c;
    c.id = row.at("id").get<std::string>();
    c.input = row.at("input").get<std::string>();
    take_options(row.at("options"), c);
    if (row.contains("words")) c.words = row.at("words").get<std::string>();
    if (row.contains("output")) c.output = row.at("output").get<std::string>();
    if (row.contains("refused")) {
        c.refusal = row.at("refused").at("message").get<std::string>();
        c.exit_status = row.at("refused").at("exit_status").get<int>();
    }
    // Exactly one of output and refused must be present.
    if (c.output.has_value() == c.refusal.has_value()) throw row_error(c.id, "give either output or refused");
    if (row.contains("page")) {
        c.page.emplace();
        // Each line of the page gets an LF, so the page ends with one. A page also requires a
        // title.
        for (const json& line : row.at("page")) c.page->append(line.get<std::string>()).append("\n");
        c.title = row.at("title").get<std::string>();
    }
    c.fronts = fronts_of(row);
    return c;
}

}  // namespace

bool ConversionCase::given_by(Front front) const
{
    return std::ranges::find(fronts, front) != fronts.end();
}

std::vector<ConversionCase> read_conversion_cases()
{
    std::ifstream file(ZIVARO_CONVERSION_CASES);
    if (!file) throw std::runtime_error(std::string("cannot read ") + ZIVARO_CONVERSION_CASES);
    const json table = json::parse(file);
    std::vector<ConversionCase> cases;
    // The cases keep the table's order.
    for (const json& row : table.at("cases")) cases.push_back(case_of(row));
    return cases;
}

}  // namespace zivaro::testing_support
