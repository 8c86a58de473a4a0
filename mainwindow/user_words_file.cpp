#include "mainwindow/user_words_file.h"

#include <system_error>

namespace zivaro {
namespace {

// A long list of bad lines would not fit a box; the first ones show the fault.
constexpr std::size_t kProblemsShown = 10;

QString problems_text(const std::filesystem::path& file, const std::vector<UserWords::Problem>& problems)
{
    const QString name = QString::fromStdString(file.string());
    QString text;
    for (std::size_t i = 0; i < problems.size() && i < kProblemsShown; ++i) {
        text += QStringLiteral("%1 第 %2 行：%3\n")
                    .arg(name)
                    .arg(problems[i].line)
                    .arg(QString::fromStdString(problems[i].reason));
    }
    if (problems.size() > kProblemsShown) {
        text += QStringLiteral("……另有 %1 行也无法读取。\n").arg(problems.size() - kProblemsShown);
    }
    return text;
}

}  // namespace

LoadedUserWords load_user_words(const std::filesystem::path& settings_folder, const PinyinData& data)
{
    std::error_code error;
    const std::filesystem::path file = settings_folder / kUserWordsFileName;
    if (settings_folder.empty() || !std::filesystem::exists(file, error)) return {};
    auto words = std::make_shared<UserWords>();
    std::vector<UserWords::Problem> problems;
    if (const auto failure = words->add_file(file, data, problems)) {
        return {.words = nullptr,
                .problems = QStringLiteral("%1：%2\n")
                                .arg(QString::fromStdString(file.string()), QString::fromStdString(*failure))};
    }
    return {.words = words->empty() ? nullptr : std::move(words), .problems = problems_text(file, problems)};
}

}  // namespace zivaro
