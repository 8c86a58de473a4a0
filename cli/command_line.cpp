#include "cli/command_line.h"

#include <CLI/CLI.hpp>

#include "cli/code_lookup.h"
#include "cli/command_line_definitions.h"
#include "cli/convert_command.h"
#include "cli/data_folder.h"
#include "cli/exit_status.h"
#include "cli/help_wrapping.h"
#include "cli/kind_names.h"
#include "cli/lookup_command.h"
#include "cli/lookup_json.h"
#include "cli/output_stream.h"
#include "cli/user_words_files.h"
#include "dictionary/conversion/form_names.h"
#include "dictionary/conversion/output_forms.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/userwords/user_words.h"
#include "version/version_notice.h"

namespace zivaro::cli {

namespace {

// The dictionary files' names for the help: "1.jpg, 2.jpg and 3.jpg".
std::string dictionary_file_names()
{
    std::string names;
    for (std::size_t k = 0; k < kDictionaryFiles.size(); ++k) {
        if (k > 0) names += k + 1 == kDictionaryFiles.size() ? " and " : ", ";
        names += kDictionaryFiles[k].name;
    }
    return names;
}

struct Arguments {
    std::string data_dir;
    std::string kind;
    bool json = false;
    std::optional<std::string> code;
    std::vector<std::string> texts;
    std::string from_encoding;
    std::string to_encoding = "utf-8";
    bool by_character = false;
    bool keep_non_chinese = false;
    std::string tones = "marks";
    std::string format = "items";
    bool sandhi = false;
    bool names = false;
    std::optional<std::string> words_file;
    std::vector<std::string> files;
};

// A check that `name` is one of an option's names; the message lists them.
// It says nothing in the help: the option's text lists the names already.
template <typename Parse, typename Choices>
CLI::Validator name_check(std::string what, Parse parse, Choices choices)
{
    return CLI::Validator(
        [what = std::move(what), parse, choices](std::string& name) {
            return parse(name) ? std::string() : "unknown " + what + " \"" + name + "\"; use " + std::string(choices());
        },
        "");
}

const CLI::Validator kKindName = name_check("kind", kind_from_argument, kind_choices);
const CLI::Validator kConversionKindName = name_check("kind", read_options_from_kind_name, conversion_kind_choices);
const CLI::Validator kToneStyleName = name_check("tones", tone_style_from_name, tone_style_names);
const CLI::Validator kOutputFormatName = name_check("format", output_format_from_name, output_format_names);
const CLI::Validator kInputEncodingName = name_check("encoding", encoding_from_name, encoding_names);

std::optional<OutputEncoding> output_encoding_from_name(const std::string& name)
{
    const auto encoding = encoding_from_name(name);
    if (encoding == TextEncoding::Utf8) return OutputEncoding::Utf8;
    if (encoding == TextEncoding::Gbk) return OutputEncoding::Gbk;
    return std::nullopt;
}

const CLI::Validator kOutputEncodingName = name_check("output encoding", output_encoding_from_name, [] { return "utf-8 or gbk"; });

constexpr std::size_t kHelpColumns = 80;

// "items (a reading ...), text (...) or ruby (...)": every output form.
std::string output_format_choices()
{
    const std::span<const OutputForm> forms = output_forms();
    std::string choices;
    for (std::size_t k = 0; k < forms.size(); ++k) {
        if (k > 0) choices += k + 1 == forms.size() ? " or " : ", ";
        choices += std::string(forms[k].name) + " (" + std::string(forms[k].description) + ")";
    }
    return choices;
}

std::string failure_message(const CLI::App* app, const CLI::Error& error)
{
    return app->get_name() + ": " + error.what() + "\nRun '" + app->get_name() + " --help' for more information.\n";
}

std::string exit_status_table()
{
    std::string table = "Exit status:\n";
    for (const ExitStatusMeaning& row : kExitStatusMeanings) {
        table += "  " + std::to_string(exit_code(row.status)) + "  " + std::string(row.meaning) + "\n";
    }
    return table;
}

// CLI11 asks for a subcommand before it looks at the words it could not
// place; the first of them that is no option is the command the user meant.
std::string unknown_command(const CLI::App& app)
{
    for (const std::string& word : app.remaining()) {
        if (!word.starts_with('-')) return word;
    }
    return {};
}

// The ParseError as users should read it.
std::string parse_failure_text(const CLI::App& app, const CLI::ParseError& error)
{
    const std::string command = app.get_subcommands().empty() ? unknown_command(app) : std::string();
    if (command.empty()) return failure_message(&app, error);
    return app.get_name() + ": unknown command \"" + command + "\"; the commands are lookup and convert\nRun '" +
           app.get_name() + " --help' for more information.\n";
}

CLI::App* add_lookup_command(CLI::App& app, Arguments& arguments)
{
    CLI::App* lookup = app.add_subcommand(
        "lookup", "Look up each TEXT: the pinyin, both Wubi codes and the quwei code of the word it is (a word of "
                  "the phrase table) or else of its first character, or with --kind the answer of that kind for the "
                  "whole TEXT; or with --code the characters a code finds");
    lookup->fallthrough();
    lookup
        ->add_option("--kind", arguments.kind,
                     "Answer one kind for each TEXT, one line each; with --code, the kind of the code (default "
                     "wubi86): " + kind_choices())
        ->type_name("KIND")
        ->check(kKindName);
    lookup
        ->add_option("--code", arguments.code,
                     "Print on one line the characters and words CODE finds: a Wubi code those it types, most used "
                     "first; a pinyin syllable (zhong, zhong1, lü or lv) the characters read so; a quwei code (5448) "
                     "its character")
        ->type_name("CODE");
    lookup->add_flag("--json", arguments.json, "Print the four answers of each TEXT, or what CODE finds, as JSON");
    lookup->add_option("TEXT", arguments.texts, "Characters to look up (after --, texts may begin with -)")
        ->type_name("");
    return lookup;
}

CLI::App* add_convert_command(CLI::App& app, Arguments& arguments)
{
    CLI::App* convert = app.add_subcommand(
        "convert", "Convert text files line by line into codes: each character becomes its code (### when it is "
                   "no Chinese character) and a space; pinyin readings are decided by the words characters stand in");
    convert->fallthrough();
    convert->add_option("--kind", arguments.kind, "The code to convert into: " + conversion_kind_choices())
        ->required()
        ->type_name("KIND")
        ->check(kConversionKindName);
    convert->add_option("--tones", arguments.tones,
                        "Pinyin tones: marks (zhōng), numbers (zhong1, 5 for the neutral tone, ü as v) or none")
        ->capture_default_str()
        ->type_name("STYLE")
        ->check(kToneStyleName);
    convert->add_option("--format", arguments.format, "Pinyin output: " + output_format_choices())
        ->capture_default_str()
        ->type_name("FORMAT")
        ->check(kOutputFormatName);
    convert->add_flag("--sandhi", arguments.sandhi, "Pinyin: 一 and 不 with the tones they are spoken with (一个 yí gè)");
    convert->add_flag("--names", arguments.names,
                      "Pinyin: each line is a person's name, its surname read as a surname (单 Shàn, 尉迟 Yùchí)");
    convert
        ->add_option("--from-encoding", arguments.from_encoding,
                     "Encoding of the input: " + std::string(encoding_names()) +
                         " (default: detected from a byte-order mark or the bytes)")
        ->type_name("ENCODING")
        ->check(kInputEncodingName);
    convert->add_flag("--by-character", arguments.by_character,
                      "Pinyin: give each character its most used reading, ignoring the words it stands in but "
                      "your own (--words, words.txt)");
    convert->add_flag("--keep-non-chinese", arguments.keep_non_chinese,
                      "Keep characters without a code (Latin, digits, punctuation) as they are instead of ### "
                      "or 暂缺, to annotate a text");
    convert->add_option("--words", arguments.words_file,
                        "Pinyin: your own words, winning over the built-in ones, besides words.txt in the settings "
                        "folder: one a line, word TAB readings (zhong1 guo2 or zhōng guó); a reading written with a "
                        "capital begins a proper noun, capitalised by --format text (小明 TAB Xiao3 ming2)")
        ->type_name("FILE");
    convert->add_option("--to-encoding", arguments.to_encoding, "Encoding of the output: utf-8 or gbk")
        ->capture_default_str()
        ->type_name("ENCODING")
        ->check(kOutputEncodingName);
    convert->add_option("FILE", arguments.files, "Files to convert, - for standard input (default: standard input)")
        ->type_name("");
    return convert;
}

// The arguments before the first "--" are for the parser; those after it are
// texts or files even when they begin with "-". CLI11 hands what follows "--" in
// a subcommand back to the main command once the subcommand has one positional,
// so they are taken off before parsing.
struct SplitArguments {
    std::vector<const char*> parsed;
    std::vector<std::string> trailing;
};

SplitArguments split_at_end_of_options(int argc, const char* const* argv)
{
    SplitArguments split;
    int i = 0;
    for (; i < argc && std::string_view(argv[i]) != "--"; ++i) split.parsed.push_back(argv[i]);
    for (++i; i < argc; ++i) split.trailing.emplace_back(argv[i]);
    return split;
}

void parse(CLI::App& app, int argc, const char* const* argv, CLI::App& lookup, Arguments& arguments)
{
    const SplitArguments split = split_at_end_of_options(argc, argv);
    app.parse(static_cast<int>(split.parsed.size()), split.parsed.data());
    std::vector<std::string>& positionals = lookup.parsed() ? arguments.texts : arguments.files;
    positionals.insert(positionals.end(), split.trailing.begin(), split.trailing.end());
    if (!lookup.parsed()) return;
    // The four answers of a text are all kinds; what a code finds is of one.
    if (arguments.json && !arguments.kind.empty() && !arguments.code) throw CLI::ExcludesError("--kind", "--json");
    if (arguments.code && !arguments.texts.empty()) {
        throw CLI::ValidationError("lookup", "a CODE is looked up alone, without TEXT");
    }
    if (!arguments.code && arguments.texts.empty()) throw CLI::RequiredError("lookup: TEXT");
}

LookupKind code_kind(const Arguments& arguments)
{
    return arguments.kind.empty() ? LookupKind::Wubi86 : *kind_from_argument(arguments.kind);
}

ExitStatus run_lookup(const Dictionary& dictionary, const Arguments& arguments, std::ostream& out, std::ostream& err)
{
    if (arguments.code) {
        return print_texts_of_code(dictionary, code_kind(arguments), *arguments.code, arguments.json, out, err);
    }
    if (arguments.json) {
        print_json_summaries(dictionary, arguments.texts, out);
    } else if (!arguments.kind.empty()) {
        print_answers(dictionary, *kind_from_argument(arguments.kind), arguments.texts, out);
    } else {
        print_character_summaries(dictionary, arguments.texts, out);
    }
    return ExitStatus::Success;
}

// One kind when --kind names it, else all four (the lookup's summary); a
// code's kind alone.
std::vector<LookupKind> kinds_needed(const Arguments& arguments)
{
    if (arguments.code) return {code_kind(arguments)};
    if (arguments.kind.empty()) return {std::begin(kAllLookupKinds), std::end(kAllLookupKinds)};
    return {read_options_from_kind_name(arguments.kind)->kind};
}

// Why the forms asked for do not go together, as the core decides it; empty
// when they do. The words files are read only later, with the dictionary, so
// an empty list stands for the words asked for.
std::string forms_problem(const Arguments& arguments, const ConvertOptions& options)
{
    ConversionOptions asked = options.conversion;
    if (arguments.words_file) asked.segment.user_words = std::make_shared<const UserWords>();
    return zivaro::forms_problem(asked);
}

ConvertOptions convert_options(const Arguments& arguments)
{
    ConvertOptions options;
    options.conversion.read = *read_options_from_kind_name(arguments.kind);
    options.conversion.read.tones = *tone_style_from_name(arguments.tones);
    options.conversion.read.sandhi = arguments.sandhi;
    options.conversion.read.names = arguments.names;
    options.conversion.layout.format = *output_format_from_name(arguments.format);
    if (!arguments.from_encoding.empty()) options.from_encoding = encoding_from_name(arguments.from_encoding);
    options.to_encoding = *output_encoding_from_name(arguments.to_encoding);
    options.conversion.segment.by_words = !arguments.by_character;
    options.conversion.layout.keep_non_chinese = arguments.keep_non_chinese;
    options.files = arguments.files;
    return options;
}

}  // namespace

int run_command_line(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err)
{
    Arguments arguments;
    CLI::App app("Zivaro: the pinyin, Wubi codes and quwei code of Chinese characters", "zivaro-cli");
    std::string version = version_notice("zivaro-cli");
    version.pop_back();  // CLI11 ends the line itself
    app.set_version_flag("--version", version, "Print the version and exit");
    CLI::Option* data_dir =
        app.add_option("--data-dir", arguments.data_dir,
                       "Folder with the dictionaries " + dictionary_file_names() +
                           " (default: img/ of the installation: beside the program, else in ../share/zivaro)")
            ->type_name("DIR");
    app.footer(exit_status_table() + "\n" + problem_report_line());
    app.require_subcommand(1);
    app.failure_message(failure_message);
    CLI::App* lookup = add_lookup_command(app, arguments);
    CLI::App* convert = add_convert_command(app, arguments);

    for (CLI::App* command : {lookup, convert}) command->footer(problem_report_line());
    add_definitions_flag(app, out);

    try {
        parse(app, argc, argv, *lookup, arguments);
    } catch (const CLI::CallForHelp&) {
        out << wrap_help(app.help(), kHelpColumns);
        return exit_code(finish_output(out, err));
    } catch (const CLI::ParseError& error) {
        // CLI11 has a status of its own for each kind of mistake; scripts get one.
        if (error.get_exit_code() == 0) {
            app.exit(error, out, err);
            return exit_code(finish_output(out, err));
        }
        err << parse_failure_text(app, error);
        return exit_code(ExitStatus::BadUsage);
    }

    if (convert->parsed()) {
        if (const std::string problem = forms_problem(arguments, convert_options(arguments)); !problem.empty()) {
            err << "zivaro-cli: convert: " << problem << '\n';
            return exit_code(ExitStatus::BadUsage);
        }
    }

    try {
        const DataFolderChoice data =
            choose_data_folder(data_dir->count() > 0 ? std::optional<std::string>(arguments.data_dir) : std::nullopt);
        if (!data.problem.empty()) {
            err << "zivaro-cli: " << data.problem << '\n';
            return exit_code(ExitStatus::BadUsage);
        }
        const std::vector<LookupKind> kinds = kinds_needed(arguments);
        // A lookup of any kind asks the compiled pinyin data which texts are
        // words and which characters are used most.
        const Dictionary dictionary = load_dictionary(
            data.folder, kinds, err, lookup->parsed() ? CompiledPinyinUse::EveryKind : CompiledPinyinUse::PinyinOnly);
        ExitStatus status = ExitStatus::Success;
        if (lookup->parsed()) status = run_lookup(dictionary, arguments, out, err);
        if (convert->parsed()) {
            ConvertOptions options = convert_options(arguments);
            if (options.conversion.read.kind == LookupKind::Pinyin) {
                bool failed = false;
                options.conversion.segment.user_words =
                    load_user_words(dictionary, arguments.words_file, err, failed);
                if (failed) return exit_code(ExitStatus::InputOutputFailure);
            }
            status = run_convert(dictionary, options, in, out, err);
        }
        if (status != ExitStatus::Success) return exit_code(status);
        return exit_code(finish_output(out, err));
    } catch (const std::exception& error) {
        err << "zivaro-cli: " << error.what() << '\n';
        return exit_code(ExitStatus::InputOutputFailure);
    }
}

}  // namespace zivaro::cli
