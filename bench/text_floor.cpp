// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor that the game's launch, idle CPU and memory are compared with
// (see compare_start.sh): the cheapest Qt Widgets window that shows text.
// One black full-screen window with one QLabel and one QPushButton, no timer.
// The label's filled background covers the screen point where the game's
// Start button stands, in the Start button's colour, so that the launch probe
// waits for the same pixel in both programs.
//
// Usage: quellinor_text_floor
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setWindowTitle(QStringLiteral("Text floor"));
    QPalette black = window.palette();
    black.setColor(QPalette::Window, Qt::black);
    window.setPalette(black);
    window.setAutoFillBackground(true);

    QLabel label(QStringLiteral("A line of text"), &window);
    QPalette start = label.palette();
    start.setColor(QPalette::Window, QColor(164, 125, 196));
    label.setPalette(start);
    label.setAutoFillBackground(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(620, 20, 160, 80);  // its text stays above the probed point (687, 61)

    QPushButton button(QStringLiteral("Ok"), &window);
    button.setGeometry(620, 120, 80, 24);

    window.showFullScreen();
    return QApplication::exec();
}
