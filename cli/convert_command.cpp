#include "cli/convert_command.h"

#include <algorithm>
#include <cerrno>

#include "cli/input_decoder.h"
#include "cli/input_file.h"
#include "cli/output_stream.h"
#include "cli/unencodable_character.h"
#include "dictionary/conversion/output_forms.h"
#include "dictionary/conversion/page_frame.h"
#include "dictionary/cp936.h"
#include "dictionary/utf8.h"
#include "dictionary/utf8_path.h"

namespace zivaro::cli {

namespace {

constexpr std::size_t kChunkSize = 64 * 1024;
constexpr std::string_view kStandardInput = "-";

// True when a named input has no problem; else says on `err` why it cannot be read.
bool readable(const std::string& name, const std::optional<std::string>& problem, std::ostream& err)
{
    if (problem) err << "zivaro-cli: cannot read " << name << ": " << *problem << '\n';
    return !problem;
}

// Reads up to one chunk; only the end of the input gives fewer bytes.
std::size_t read_chunk(std::istream& in, std::string& chunk)
{
    chunk.resize(kChunkSize);
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    chunk.resize(static_cast<std::size_t>(in.gcount()));
    return chunk.size();
}

// Reads inputs one after another into one converter, writing what it
// converts as it goes, in the output encoding asked for.
class InputReader {
public:
    InputReader(ParallelTextConverter& converter, const ConvertOptions& options, std::ostream& out, std::ostream& err)
        : converter_(converter), options_(options), out_(out), err_(err)
    {}

    ExitStatus convert(std::istream& in, const std::string& label);

private:
    ExitStatus write_converted(const std::string& label);
    bool write_in_gbk(std::string_view piece);
    ExitStatus unencodable_output(const std::string& label) const;
    ExitStatus read_failure(const std::string& label) const;
    ExitStatus decoding_failure(const std::string& label, const DecodingRefusal& refusal) const;

    ParallelTextConverter& converter_;
    const ConvertOptions& options_;
    std::ostream& out_;
    std::ostream& err_;
    // For output in GBK: the line breaks written of the input in hand, and
    // the first character written that the code page cannot hold.
    std::uint64_t lines_written_ = 0;
    std::optional<UnencodableCharacter> unencodable_;
    std::string gbk_;
};

// The converter writes UTF-8 in pieces of whole characters; code page 936
// is made from each, so no character is ever cut. Output in GBK stops before
// the first character the code page cannot hold, whichever form wrote it:
// a '?' in its place would lose it in silence.
ExitStatus InputReader::write_converted(const std::string& label)
{
    bool written = true;
    converter_.for_each_output([&](std::string_view piece) {
        if (!written || unencodable_) return;
        written = options_.to_encoding == OutputEncoding::Gbk ? write_in_gbk(piece) : write_output(out_, piece, err_);
    });
    converter_.clear_output();
    if (!written) return ExitStatus::InputOutputFailure;
    return unencodable_ ? unencodable_output(label) : ExitStatus::Success;
}

bool InputReader::write_in_gbk(std::string_view piece)
{
    const std::u16string text = utf8::decode(piece);
    gbk_.clear();
    unencodable_ = append_in_gbk(text, gbk_);
    const auto end = unencodable_ ? text.begin() + static_cast<std::ptrdiff_t>(unencodable_->index) : text.end();
    lines_written_ += static_cast<std::uint64_t>(std::count(text.begin(), end, u'\n'));
    return write_output(out_, gbk_, err_);
}

// Every form but the items copies characters of the input, as do the items
// with --keep-non-chinese; the text form also writes capitals.
ExitStatus InputReader::unencodable_output(const std::string& label) const
{
    err_ << "zivaro-cli: " << label << ": line " << lines_written_ + 1 << ": GBK has no "
         << describe_character(unencodable_->character) << "; write UTF-8 (--to-encoding utf-8)";
    if (options_.conversion.layout.keep_non_chinese && options_.conversion.layout.format == OutputFormat::Items) {
        err_ << " or leave out --keep-non-chinese";
    }
    err_ << '\n';
    return ExitStatus::BadUsage;
}

ExitStatus InputReader::read_failure(const std::string& label) const
{
    err_ << "zivaro-cli: " << label << ": read error: " << system_reason("unknown cause") << '\n';
    return ExitStatus::InputOutputFailure;
}

ExitStatus InputReader::decoding_failure(const std::string& label, const DecodingRefusal& refusal) const
{
    err_ << "zivaro-cli: " << label << ": ";
    switch (refusal.fault) {
    case DecodingFault::NotText:
        err_ << "the input is neither UTF-8 nor GBK text; if it is text, name its encoding with --from-encoding"
                " (for example --from-encoding gbk)\n";
        return ExitStatus::BadUsage;
    case DecodingFault::TurnsUtf8:
        err_ << "the bytes at offset " << refusal.offset
             << " are UTF-8, although the input began as GBK; convert each part on its own\n";
        return ExitStatus::BadUsage;
    case DecodingFault::CutShort:
        // A character begun and never finished: a file cut short, or one that
        // shrank while it was read; naming another encoding would not help.
        err_ << "the bytes at offset " << refusal.offset << " are not valid " << encoding_label(refusal.encoding)
             << ": the input ends inside a character (was it cut short?)\n";
        return ExitStatus::BadUsage;
    case DecodingFault::Undecodable: break;
    }
    err_ << "the bytes at offset " << refusal.offset << " are not valid " << encoding_label(refusal.encoding);
    if (refusal.guessed) {
        // Only the start of the input was there to judge the encoding by.
        err_ << ", although the input began like it; name the input's encoding with --from-encoding"
                " (for example --from-encoding gbk)";
    }
    err_ << '\n';
    return ExitStatus::BadUsage;
}

ExitStatus InputReader::convert(std::istream& in, const std::string& label)
{
    std::string chunk;
    errno = 0;
    std::size_t got = read_chunk(in, chunk);
    if (in.bad()) return read_failure(label);

    InputDecoder decoder(converter_, options_.from_encoding);
    lines_written_ = 0;

    std::string_view bytes = chunk;
    while (true) {
        const bool decoded = decoder.feed(bytes, got == kChunkSize);
        if (const ExitStatus written = write_converted(label); written != ExitStatus::Success) return written;
        if (!decoded) return decoding_failure(label, *decoder.refusal());
        if (got < kChunkSize) break;
        errno = 0;
        got = read_chunk(in, chunk);
        if (in.bad()) return read_failure(label);
        bytes = chunk;
    }
    const bool finished = decoder.finish();
    if (const ExitStatus written = write_converted(label); written != ExitStatus::Success) return written;
    if (!finished) return decoding_failure(label, *decoder.refusal());
    return ExitStatus::Success;
}

// A page's title: the name of the one file converted, as the window titles
// a page with the name it is saved under; else what the window calls a
// result of typed text.
std::string page_title(const std::vector<std::string>& files)
{
    if (files.size() == 1 && files.front() != kStandardInput) return utf8_of(path_from_utf8(files.front()).stem());
    return "转换结果";
}

// Text of the output's own (a page's frame) in the output encoding.
bool write_own_text(std::string_view text, const ConvertOptions& options, std::ostream& out, std::ostream& err)
{
    return options.to_encoding == OutputEncoding::Gbk ? write_output(out, cp936::encode(utf8::decode(text)), err)
                                                      : write_output(out, text, err);
}

}  // namespace

ExitStatus run_convert(const Dictionary& dictionary, const ConvertOptions& options, std::istream& standard_input,
                       std::ostream& out, std::ostream& err)
{
    const std::vector<std::string> inputs =
        options.files.empty() ? std::vector<std::string>{std::string(kStandardInput)} : options.files;
    // A missing file found halfway would leave a partial output behind.
    for (const std::string& name : inputs) {
        if (name != kStandardInput && !readable(name, input_file_problem(path_from_utf8(name)), err)) {
            return ExitStatus::InputOutputFailure;
        }
    }

    // A page form's output is the body of one page around all the inputs.
    const bool page = output_form(options.conversion.normalized(dictionary).layout.format).page;
    const std::string_view charset = options.to_encoding == OutputEncoding::Gbk ? "GBK" : "UTF-8";
    if (page && !write_own_text(page_head(page_title(options.files), charset), options, out, err)) {
        return ExitStatus::InputOutputFailure;
    }
    ParallelTextConverter converter(dictionary, options.conversion);
    InputReader reader(converter, options, out, err);
    for (const std::string& name : inputs) {
        ExitStatus status = ExitStatus::Success;
        if (name == kStandardInput) {
            status = reader.convert(standard_input, "standard input");
        } else {
            std::ifstream file;
            if (!readable(name, open_input_file(path_from_utf8(name), file), err)) return ExitStatus::InputOutputFailure;
            status = reader.convert(file, name);
        }
        if (status != ExitStatus::Success) return status;
    }
    if (page && !write_own_text(page_tail(), options, out, err)) return ExitStatus::InputOutputFailure;
    return ExitStatus::Success;
}

}  // namespace zivaro::cli
