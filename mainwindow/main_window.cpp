#include "mainwindow/main_window.h"

#include <QMenuBar>
#include <QScreen>

#include "mainwindow/main_window_layout.h"
#include "newspopup/product_addresses.h"
#include "desktop/window_state.h"

namespace zivaro {

MainWindow::MainWindow(std::filesystem::path program_folder, DesktopServices& services)
    : program_folder_(std::move(program_folder)),
      services_(services),
      tuopan_(services),
      news_ban_(news_ban_file(program_folder_)),
      news_popup_(PopupEnvironment{.desktop = services}, news_page_address(program_folder_)),
      news_scheduler_(program_scheduler_links(news_ban_, news_popup_, services, Timer_tan))
{
    setObjectName(QStringLiteral("MainWindow"));
    // A sizable frame with a minimise box and no maximise box.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const TwipsScale scale = TwipsScale::of_primary_screen();
    auto* client = new QWidget(this);  // controls keep their places whatever the window's size
    setCentralWidget(client);
    c_ = build_main_window_widgets(*client, scale);
    m_ = build_main_window_menus(*menuBar(), *this);
    const int client_width = scale.x(layout::kClientWidth);
    resize(client_width, scale.y(layout::kClientHeight) + menuBar()->heightForWidth(client_width));
    connect_handlers();
    start_timers();
}

void MainWindow::start_timers()
{
    Timer1.setInterval(100);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1.start();
    Timer_end.setInterval(100);  // runs only once the program is on its way out
    connect(&Timer_end, &QTimer::timeout, this, [this] { Timer_end_Timer(); });
    Timer_tan.setInterval(1000);
    connect(&Timer_tan, &QTimer::timeout, this, [this] { Timer_tan_Timer(); });
    Timer_tan.start();
}

void MainWindow::connect_handlers()
{
    c_.Command1.connect_each(&QPushButton::clicked, this, [this](int index) { Command1_Click(index); });
    c_.Command2.connect_each(&QPushButton::clicked, this, [this](int index) { Command2_Click(index); });
    c_.Command3.connect_each(&QPushButton::clicked, this, [this](int index) { Command3_Click(index); });
    connect(c_.Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
    connect(m_.danzi, &QAction::triggered, this, [this] { danzi_Click(); });
    connect(m_.piliang, &QAction::triggered, this, [this] { piliang_Click(); });
    c_.Command6.connect_each(&QPushButton::clicked, this, [this](int index) { Command6_Click(index); });
    m_.wenjian1.connect_each(&QAction::triggered, this, [this](int index) { wenjian1_Click(index); });
    m_.bangzhu1.connect_each(&QAction::triggered, this, [this](int index) { bangzhu1_Click(index); });
    m_.qtx_tuopan1.connect_each(&QAction::triggered, this, [this](int index) { qtx_tuopan1_Click(index); });
}

void MainWindow::Form_Load()
{
    if (loaded_) {
        return;
    }
    loaded_ = true;
    setWindowTitle(QStringLiteral("Zivaro ") + shown_version());
    for (int i = 0; i < c_.RichTextBox1.size(); ++i) {
        c_.RichTextBox1[i].set_selection_colour(layout::kRichTextSelection);
    }
    dictionary_ = Dictionary::load_from_program_folder(program_folder_);
    Command1_Click(0);
    danzi_Click();
    news_ban_.read_file();
    m_.bangzhu1[menu_item::kNoNewsPopup].setChecked(news_ban_.is_on());
    tuopan_.remember_window_state(window_state_of(*this));
    tuopan_.add(*this, *m_.qtx_tuopan);
    tuopan_.set_tip(windowTitle());
    // The tray menu was never put on the menu bar, so there is nothing to hide.
}

void MainWindow::setVisible(bool visible)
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

void MainWindow::centre_on_screen()
{
    const QRect area = screen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::danzi_Click()
{
    show_mode(true);
}

void MainWindow::piliang_Click()
{
    show_mode(false);
}

// The five settings of a mode switch; everything the panels show stays as it is.
void MainWindow::show_mode(bool single_character)
{
    c_.Frame2->setVisible(single_character);
    c_.Frame3->setVisible(!single_character);
    m_.wenjian1[0].setEnabled(!single_character);
    m_.danzi->setEnabled(!single_character);
    m_.piliang->setEnabled(single_character);
}

}  // namespace zivaro
