#include "form1.h"

#include <QMenuBar>
#include <QScreen>

#include "app_version.h"
#include "form1_layout.h"

namespace zivaro {

Form1::Form1(std::filesystem::path program_folder, DesktopServices& services)
    : program_folder_(std::move(program_folder)), services_(services)
{
    setObjectName(QStringLiteral("Form1"));
    // A sizable frame with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const TwipsScale scale = TwipsScale::of_primary_screen();
    auto* client = new QWidget(this);  // controls keep their places whatever the window's size
    setCentralWidget(client);
    c_ = build_form1_controls(*client, scale);
    m_ = build_form1_menus(*menuBar(), *this);
    const int client_width = scale.x(layout::kClientWidth);
    resize(client_width, scale.y(layout::kClientHeight) + menuBar()->heightForWidth(client_width));
    connect_handlers();

    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
}

void Form1::connect_handlers()
{
    c_.Command1.connect_each(&QPushButton::clicked, this, [this](int index) { Command1_Click(index); });
    c_.Command2.connect_each(&QPushButton::clicked, this, [this](int index) { Command2_Click(index); });
    c_.Command3.connect_each(&QPushButton::clicked, this, [this](int index) { Command3_Click(index); });
    connect(c_.Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(m_.danzi, &QAction::triggered, this, [this] { danzi_Click(); });
    connect(m_.piliang, &QAction::triggered, this, [this] { piliang_Click(); });
}

void Form1::Form_Load()
{
    if (loaded_) {
        return;
    }
    loaded_ = true;
    setWindowTitle(QStringLiteral("Zivaro ") + QString::fromStdString(version_text(program_version())));
    for (int i = 0; i < c_.RichTextBox1.size(); ++i) {
        c_.RichTextBox1[i].set_selection_colour(layout::kRichTextSelection);
    }
    dictionary_ = Dictionary::jiazai_shuju(program_folder_);
    Command1_Click(0);
    danzi_Click();
}

void Form1::setVisible(bool visible)
{
    if (visible) {
        Form_Load();
        if (!shown_before_) {
            shown_before_ = true;
            centre_on_screen();
        }
    }
    QMainWindow::setVisible(visible);
}

void Form1::centre_on_screen()
{
    const QRect area = screen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void Form1::danzi_Click()
{
    show_mode(true);
}

void Form1::piliang_Click()
{
    show_mode(false);
}

// The five settings of a mode switch; everything the panels show stays as it is.
void Form1::show_mode(bool single_character)
{
    c_.Frame2->setVisible(single_character);
    c_.Frame3->setVisible(!single_character);
    m_.wenjian1[0].setEnabled(!single_character);
    m_.danzi->setEnabled(!single_character);
    m_.piliang->setEnabled(single_character);
}

}  // namespace zivaro
