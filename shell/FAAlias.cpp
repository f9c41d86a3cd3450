#include "shell/FAAlias.h"

#include <QGuiApplication>
#include <QScreen>

#include "shell/board_area.h"

namespace shell {

FAAlias::FAAlias(QWidget* parent)
    : QWidget(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_game(*this, *this, match::clockSeeds()) {
    setWindowTitle(QStringLiteral("Antialiasing Pictures"));
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    m_box = new BoardArea(m_game.canvas, this);
    m_box->setGeometry(8, 2, render::Canvas::kWidth, render::Canvas::kHeight);
    FormCreate();
}

FAAlias::~FAAlias() = default;

void FAAlias::FormCreate() {
    m_game.settings.tableSize = 7;
    m_game.settings.gameMode = 2;
    m_game.settings.tableStyle = match::TableStyle::Default;
    match::fitBoardArea(m_game);
    m_box->resize(m_game.boxWidth, m_game.boxHeight);
    m_game.settings.tableDirty = true;
    match::Alap(m_game);
}

void FAAlias::showFullScreenLayout() {
    // Without a window manager showMaximized() keeps the laid-out size, so the
    // window takes the screen's geometry itself first.
    setGeometry(screen()->geometry());
    showMaximized();
}

void FAAlias::presentBoard() { m_box->present(); }

void FAAlias::placeStyleCaption(match::TableStyle, match::LabelPlace, bool) {}

void FAAlias::Hang(int) {}

}  // namespace shell
