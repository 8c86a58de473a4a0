#include "platform/control_array.h"

#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace zivaro {
namespace {

TEST(ControlArray, OneHandlerLearnsTheIndexOfTheMemberThatFired)
{
    QWidget parent;
    ControlArray<QPushButton> swatches(1);  // counts from 1, as some arrays do
    for (int i = 0; i < 5; ++i) {
        swatches.add(new QPushButton(QString::number(i + 1), &parent));
    }
    std::vector<int> fired;
    swatches.connect_each(&QPushButton::clicked, &parent, [&](int index) { fired.push_back(index); });

    swatches[3].click();
    swatches[1].click();
    swatches[5].click();

    EXPECT_EQ(fired, (std::vector<int>{3, 1, 5}));
    EXPECT_EQ(swatches[1].text(), "1");
    EXPECT_EQ(swatches[5].text(), "5");
    EXPECT_EQ(swatches.first_index(), 1);
    EXPECT_EQ(swatches.end_index(), 6);
    EXPECT_THROW(swatches[0], std::out_of_range);
    EXPECT_THROW(swatches[6], std::out_of_range);
}

TEST(ControlArray, HandlerStopsWithItsContext)
{
    QWidget parent;
    ControlArray<QPushButton> buttons;
    buttons.add(new QPushButton(&parent));
    int fired = 0;
    {
        QObject context;
        buttons.connect_each(&QPushButton::clicked, &context, [&](int) { ++fired; });
        buttons[0].click();
    }
    buttons[0].click();
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace zivaro
