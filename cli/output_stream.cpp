#include "cli/output_stream.h"

#include <cerrno>
#include <cstring>

namespace zivaro::cli {

namespace {

// A stream keeps no reason of its own; the write that failed left it in errno,
// which the callers clear before writing.
void report_output_failure(std::ostream& err)
{
    err << "zivaro-cli: cannot write the output";
    if (errno != 0) err << ": " << std::strerror(errno);
    err << '\n';
}

}  // namespace

bool write_output(std::ostream& out, std::string_view bytes, std::ostream& err)
{
    errno = 0;
    if (out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return true;
    report_output_failure(err);
    return false;
}

ExitStatus finish_output(std::ostream& out, std::ostream& err)
{
    errno = 0;
    if (out.flush()) return ExitStatus::Success;
    report_output_failure(err);
    return ExitStatus::InputOutputFailure;
}

}  // namespace zivaro::cli
