// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/statistics_screen.h"

#include <QKeyEvent>
#include <QLabel>

#include "shell/dialogs/dialog_frame.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/picture.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

// Builds a fixed-layout dialog with a grid of counts, one row for each opponent, and a bottom
// strip that serves either as a message line or as a yes/no question. The constructor makes every
// label and button once; showStatistics() later only replaces their texts. Everything that changes
// the strip goes through ask(), which swaps the text and the visible pair of buttons together.
// Mouse and keyboard lead to the same two signals, closeChosen and clearConfirmed, and the window
// itself neither closes nor clears anything.
constexpr int kTextPixels = 13;
// Seven columns of 66 pixels from 124 end at 586, inside the 600-pixel dialog; a wider or an extra
// column has only that little room.
constexpr int kFirstColumn = 124;
constexpr int kColumnWidth = 66;
// As dark as under the help screen's text, on a busier texture.
constexpr int kVeilAlpha = 150;
// Headers are 34 pixels high, so they end at 74, just above the first row at 80.
constexpr int kHeaderTop = 40;
constexpr int kFirstRowTop = 80;
// The fourth row starts at 80 + 3 * 22 = 146 and ends at 168, exactly where the message line
// begins.
constexpr int kRowHeight = 22;

// The columns' headers, on one or two lines.
const char* const kHeaders[StatisticsScreen::kColumns] = {
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Matches"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Won"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Lost"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Drawn"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Abandoned"),
    //: The widest lead a won match ended with, in balls. Two lines at most.
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Best\nmargin"),
    //: The most matches won one after another. Two lines at most.
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Longest\nrun"),
};
// The rows: the computer's three strengths, and two players.
const char* const kOpponentNames[match::kOpponents] = {
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Easy"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Normal"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Hard"),
    QT_TRANSLATE_NOOP("shell::StatisticsScreen", "Two players"),
};

QLabel* textLabel(const QString& text, QRect place, const QColor& colour, QWidget* parent,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    QLabel* label = makeLabel(text, place, colour, parent);
    label->setFont(pixelFont(QStringLiteral("Arial"), kTextPixels));
    label->setAlignment(alignment);
    // The fit comes last, once the text, font and alignment it has to work with are set.
    fitLabelText(label);
    return label;
}

// The sides' colours by turns, as the help screen's lines have them.
const QColor& rowColour(std::size_t row) {
    return row % 2 == 0 ? kGreenSideColour : kRedSideColour;
}

}  // namespace

StatisticsScreen::StatisticsScreen(QWidget& window) : Overlay(window) {
    dressDialog(this, {QSize(600, 228), QRect(2, 3, 595, 25), tr("Statistics"), QPoint(10, 1), 16,
                       QStringLiteral("texture_kaleidoscope"), QRect(3, 31, 594, 194)});
    addVeil(this, QRect(3, 31, 594, 194), kVeilAlpha);
    for (int column = 0; column < kColumns; ++column) {
        // tr() looks texts up under this class's name, so the context in the marked tables above
        // must stay "shell::StatisticsScreen".
        textLabel(tr(kHeaders[column]),
                  QRect(kFirstColumn + column * kColumnWidth, kHeaderTop, kColumnWidth, 34),
                  Qt::white, this, Qt::AlignHCenter | Qt::AlignBottom);
    }
    for (std::size_t row = 0; row < match::kOpponents; ++row) {
        const int top = kFirstRowTop + static_cast<int>(row) * kRowHeight;
        textLabel(tr(kOpponentNames[row]), QRect(16, top, 112, kRowHeight), rowColour(row), this);
        for (int column = 0; column < kColumns; ++column) {
            // Kept in the grid because showStatistics() writes through these pointers; the zeros
            // stand until its first call.
            numbers[row][static_cast<std::size_t>(column)] = textLabel(
                QStringLiteral("0"),
                QRect(kFirstColumn + column * kColumnWidth, top, kColumnWidth, kRowHeight),
                rowColour(row), this, Qt::AlignCenter);
        }
    }
    // Two lines, for a file that could not be written named with its folder.
    question = textLabel(QString(), QRect(16, 168, 568, 29), Qt::white, this, Qt::AlignCenter);
    question->setWordWrap(true);
    okButton = makeButton("okButton", "button_ok", tr("Ok"), QRect(216, 198, 73, 20), this);
    clearButton =
        makeButton("clearButton", "button_clear", tr("Clear"), QRect(311, 198, 73, 20), this);
    // Yes and No take the very places of Ok and Clear, so only one pair may be visible at a time;
    // ask() sees to that.
    yesButton = makeButton("yesButton", "button_yes", tr("Yes"), QRect(216, 198, 73, 20), this);
    noButton = makeButton("noButton", "button_no", tr("No"), QRect(311, 198, 73, 20), this);
    connect(okButton, &Picture::clicked, this, &StatisticsScreen::closeChosen);
    connect(clearButton, &Picture::clicked, this, [this] { ask(true); });
    connect(yesButton, &Picture::clicked, this, &StatisticsScreen::clearConfirmed);
    connect(noButton, &Picture::clicked, this, [this] { ask(false); });
    // Hides Yes and No from the start; it has to follow the creation of the message label and all
    // four buttons, which ask() uses unchecked.
    ask(false);
}

// Stores the trouble text first, because the closing ask(false) is what puts it on the message
// line. That call also withdraws a question still open, so new numbers never appear under an old
// one.
void StatisticsScreen::showStatistics(const match::Statistics& statistics, const QString& trouble) {
    m_trouble = trouble;
    for (std::size_t row = 0; row < match::kOpponents; ++row) {
        const match::OpponentStatistics& s = statistics[row];
        // The order must match kHeaders, since a value is tied to its header by position alone.
        const int values[kColumns] = {
            s.matches, s.won, s.lost, s.drawn, s.abandoned, s.bestMargin, s.longestWinningRun};
        for (std::size_t column = 0; column < kColumns; ++column) {
            numbers[row][column]->setText(QString::number(values[column]));
        }
    }
    ask(false);
}

// Switches the strip between the question and the stored trouble text, which is empty when there
// is nothing to tell. Answering No therefore brings an earlier trouble message back.
void StatisticsScreen::ask(bool asking) {
    question->setText(asking ? tr("Clear the statistics? The records are moved aside, not deleted.")
                             : m_trouble);
    fitLabelText(question);
    okButton->setVisible(!asking);
    clearButton->setVisible(!asking);
    yesButton->setVisible(asking);
    noButton->setVisible(asking);
}

// The Yes button's visibility is the only record of the state. isVisibleTo() ignores whether the
// window itself is shown, so the answer holds even while the screen is hidden, when isVisible()
// would give false.
bool StatisticsScreen::asking() const {
    return yesButton->isVisibleTo(this);
}

// Enter and Esc change meaning with the state: they close the screen normally, but confirm or
// withdraw the clearing while the question is open.
void StatisticsScreen::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (asking()) {
        if (enter || key == Qt::Key_Y) {
            // The question stays up after this; it goes when ask(false) next runs, as
            // showStatistics() does.
            emit clearConfirmed();
        } else if (key == Qt::Key_Escape || key == Qt::Key_N) {
            ask(false);
        }
        // Other keys are dropped here, so none can close the screen while the question is open.
        return;
    }
    if (enter || key == Qt::Key_Escape) {
        emit closeChosen();
    } else if (key == Qt::Key_C) {
        ask(true);
    }
}

}  // namespace shell
