// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/dialogs/review_screen.h"

#include <QKeyEvent>
#include <QLabel>

#include "match/review.h"
#include "match/review_summary.h"
#include "shell/dialogs/dialog_frame.h"
#include "shell/dialogs/review_graph.h"
#include "shell/dialogs/review_header.h"
#include "shell/dialogs/review_move_list.h"
#include "shell/dialogs/review_table.h"
#include "shell/dialogs/review_texts.h"
#include "shell/widgets/controls.h"
#include "shell/widgets/palette.h"
#include "shell/widgets/picture.h"
#include "shell/widgets/side_marks.h"
#include "shell/widgets/text_fit.h"

namespace shell {

namespace {

// The label sizes here are starting sizes: fitLabelText may set a label's words smaller to fit its
// place.
constexpr int kTextPixels = 13;
constexpr int kKeysPixels = 12;
constexpr int kVeilAlpha = 150;

// The stage's whole 800 x 600, the texture below the title strip.
const QRect kTexture(3, 31, 794, 566);
// Who played, when and how it ended: in the title strip, after the title.
const QRect kHeader(110, 5, 680, 20);
// The table with its edges' names, the keys under it, the list of moves
// beside it, and the summary and the words at the right.
const QRect kTableBox(12, 40, 344, 344);
const QRect kKeys(12, 390, 344, 56);
const QRect kMoveList(366, 40, 152, 406);  // 29 rows of 14 pixels
constexpr int kWordsLeft = 528;
constexpr int kWordsWidth = 260;
// The two value columns fill the rest of the words' width: green's runs from 656 to 722, red's
// from 722 to 788, which is kWordsLeft + kWordsWidth.
constexpr int kValueColumn = 128;  // from kWordsLeft: green's values, red's after them
constexpr int kValueWidth = 66;
// The heads stand at 40 and the rows follow from 58. The heads, the average loss and five labels
// would end at 166, just above the move's words at 172, so a sixth label would run into them.
constexpr int kSummaryTop = 40;
// The height of a summary row; the list of moves keeps a height of its own, 14, under the same
// name.
constexpr int kRowHeight = 18;
const QRect kGraph(12, 452, 776, 128);
const QRect kProgressTrack(12, 586, 776, 4);

const QColor kSilver(192, 192, 192);
const QColor kTrack(40, 40, 40);

QLabel* textLabel(const QString& text, QRect place, const QColor& colour, QWidget* parent,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                  int pixels = kTextPixels) {
    QLabel* label = makeLabel(text, place, colour, parent);
    label->setFont(pixelFont(QStringLiteral("Arial"), pixels));
    label->setAlignment(alignment);
    // The fit comes after the font is set, since a later setFont would replace the fitted size.
    fitLabelText(label);
    return label;
}

// A words label's new text, at the label's own size or as much smaller as it
// needs: each text is fitted from the size the label was laid out with, so a
// short one after a long one stands as large again.
void showWords(QLabel* label, const QString& text, int pixels = kTextPixels) {
    label->setFont(pixelFont(QStringLiteral("Arial"), pixels));
    label->setText(text);
    fitLabelText(label);
}

QLabel* wordsLabel(const char* name, QRect place, const QColor& colour, QWidget* parent,
                   int pixels = kTextPixels) {
    QLabel* label = named(
        textLabel(QString(), place, colour, parent, Qt::AlignLeft | Qt::AlignTop, pixels), name);
    // Wrapping is turned on while the label is still empty, so the first text showWords fits is
    // already a wrapped one.
    label->setWordWrap(true);
    return label;
}

// Changes the text's role in a copy of the label's own palette, so its other colours stay as they
// were.
void setTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

}  // namespace

// Builds the widgets once and leaves the changing labels empty; showReview fills them, as often as
// the review changes, without making new ones.
ReviewScreen::ReviewScreen(QWidget& window) : Overlay(window) {
    //: The review screen's title.
    dressDialog(this, {QSize(800, 600), QRect(2, 3, 796, 25), tr("Review"), QPoint(10, 1), 16,
                       QStringLiteral("texture_kaleidoscope"), kTexture});
    addVeil(this, kTexture, kVeilAlpha);
    table = new ReviewTable(kTableBox, this);
    graph = new ReviewGraph(kGraph, this);

    //: The heads of the summary's columns: each side's numbers.
    textLabel(tr("Green"), QRect(kWordsLeft + kValueColumn, kSummaryTop, kValueWidth, kRowHeight),
              kGreenSideColour, this, Qt::AlignCenter);
    textLabel(tr("Red"),
              QRect(kWordsLeft + kValueColumn + kValueWidth, kSummaryTop, kValueWidth, kRowHeight),
              kRedSideColour, this, Qt::AlignCenter);
    // Side 0 is green and 1 is red, here as in the summary's second index and in showSummary. Each
    // ball stands 8 pixels into its column, at 664 and 730.
    for (std::size_t side = 0; side < 2; ++side) {
        m_headBalls[side] = named(
            new SideBall(side == 0 ? match::Cell::Green : match::Cell::Red,
                         QRect(kWordsLeft + kValueColumn + kValueWidth * static_cast<int>(side) + 8,
                               kSummaryTop + 1, 18, 18),
                         this),
            side == 0 ? "greenHeadMark" : "redHeadMark");
    }
    // Row 0 is the average loss and row k the label numbered k - 1, an order showSummary relies on
    // when it writes the counts. The tops are one row further down because the heads take the
    // first.
    for (std::size_t row = 0; row < kSummaryRows; ++row) {
        const int top = kSummaryTop + kRowHeight * static_cast<int>(row + 1);
        //: The summary's first row: how many balls a side's moves lost on average
        //: against the best moves.
        const QString name = row == 0 ? tr("Average loss in balls")
                                      : labelName(static_cast<match::MoveLabel>(row - 1));
        textLabel(name, QRect(kWordsLeft, top, kValueColumn, kRowHeight), Qt::white, this);
        for (std::size_t side = 0; side < 2; ++side) {
            summary[row][side] =
                textLabel(QString(),
                          QRect(kWordsLeft + kValueColumn + kValueWidth * static_cast<int>(side),
                                top, kValueWidth, kRowHeight),
                          side == 0 ? kGreenSideColour : kRedSideColour, this, Qt::AlignCenter);
        }
    }
    // The boxes must not overlap: the three below end at 252, 320 and 418, and the Ok button
    // starts at 424.
    const auto words = [](int top, int height) {
        return QRect(kWordsLeft, top, kWordsWidth, height);
    };
    moveLabel = wordsLabel("moveLabel", words(172, 80), Qt::white, this);
    turningPointLabel = wordsLabel("turningPointLabel", words(256, 64), Qt::white, this);
    tryAgainLabel = wordsLabel("tryAgainLabel", words(324, 94), kHintColour, this);
    // No member keeps this label, as the keys' words are set here and not changed again.
    showWords(wordsLabel("keysLabel", kKeys, kSilver, this, kKeysPixels), reviewKeysWords(),
              kKeysPixels);
    headerLabel = named(textLabel(QString(), kHeader, kSilver, this,
                                  Qt::AlignRight | Qt::AlignVCenter, kKeysPixels),
                        "headerLabel");
    moveList = new ReviewMoveList(kMoveList, this);

    m_progressTrack = addFilledBox(this, kProgressTrack, kTrack);
    // The bar is made after the track on the same rectangle, so it lies over it; showProgress then
    // narrows it to the rated share.
    progressBar = named(addFilledBox(this, kProgressTrack, kHintColour), "analysisProgress");
    okButton = makeButton("okButton", "button_ok", tr("Ok"),
                          QRect(kWordsLeft + kWordsWidth - 73, 424, 73, 20), this);

    // The signals are passed straight on and nothing is changed here: a choice shows only once the
    // owner calls showReview again. The graph and the list share moveChosen, in which the list's
    // first row is move 1.
    connect(okButton, &Picture::clicked, this, &ReviewScreen::leaveChosen);
    connect(graph, &ReviewGraph::moveClicked, this, &ReviewScreen::moveChosen);
    connect(moveList, &ReviewMoveList::moveClicked, this, &ReviewScreen::moveChosen);
    connect(table, &ReviewTable::cellClicked, this, &ReviewScreen::cellClicked);
}

void ReviewScreen::showReview(const match::Review& review, const match::Settings& settings) {
    // Set before the rest because showProgress divides by it; the End key sends it too.
    m_moves = review.match.moves.size();
    table->showTable(match::shownTable(review), review.match.tableSize, review.match.tableStyle,
                     match::reviewFrames(review), settings);
    graph->showReview(review, settings.markedRed);
    for (SideBall* ball : m_headBalls) {
        ball->setVisible(settings.markedRed);
    }
    moveList->showReview(review);
    // The size is given each time, since showWords would otherwise start from the larger
    // kTextPixels.
    showWords(headerLabel, reviewHeaderWords(review), kKeysPixels);
    showSummary(review);
    showWords(moveLabel, currentMoveWords(review));
    // Move 0 is the opening, which nobody played, so its words are white. The test also keeps
    // current - 1 from wrapping round below zero; with current at 3 the mover is read from
    // moves[2].
    const bool onAMove = review.current > 0;
    setTextColour(moveLabel, !onAMove ? Qt::white
                             : review.match.moves[review.current - 1].mover == match::Cell::Green
                                 ? kGreenSideColour
                                 : kRedSideColour);
    showWords(turningPointLabel, turningPointWords(review));
    showWords(tryAgainLabel, tryAgainWords(review));
    showProgress(review);
}

void ReviewScreen::showSummary(const match::Review& review) {
    const match::ReviewSummary sums = match::summariseReview(review.match, review.ratings);
    const match::SideSummary* sides[2] = {&sums.green, &sums.red};
    for (std::size_t side = 0; side < 2; ++side) {
        const match::SideSummary& s = *sides[side];
        // With no move rated yet there is no average, so the cell stays empty instead of showing a
        // loss of nothing; the counts below are written all the same.
        summary[0][side]->setText(s.rated == 0 ? QString() : ballsWords(s.averageLoss));
        for (std::size_t label = 0; label < match::kMoveLabels; ++label) {
            summary[label + 1][side]->setText(QString::number(s.labels[label]));
        }
    }
}

void ReviewScreen::showProgress(const match::Review& review) {
    const std::size_t rated = match::ratedMoves(review);
    // A match without moves gives 0 < 0, so the bar is hidden and the division below is not
    // reached.
    const bool running = rated < m_moves;
    m_progressTrack->setVisible(running);
    progressBar->setVisible(running);
    if (running) {
        // Multiplied before dividing, as whole numbers would lose the share: 10 of 40 moves give
        // 776 * 10 / 40 = 194 pixels, while 10 / 40 first would give 0.
        const auto width = static_cast<std::size_t>(kProgressTrack.width()) * rated / m_moves;
        progressBar->resize(static_cast<int>(width), kProgressTrack.height());
    }
}

// Keys only send signals, without looking at the move shown: Left sends its step at the opening
// too, so the receiver has to keep within the match.
void ReviewScreen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left:
            emit stepChosen(-1);
            break;
        case Qt::Key_Right:
            emit stepChosen(1);
            break;
        case Qt::Key_Home:
            emit moveChosen(0);
            break;
        case Qt::Key_End:
            // Moves count from 1 after the opening, so the number of moves is also the last move's
            // number.
            emit moveChosen(m_moves);
            break;
        case Qt::Key_N:
            // Only Shift is tested, so N with another modifier still goes to the next mistake.
            emit mistakeStepChosen((event->modifiers() & Qt::ShiftModifier) != 0 ? -1 : 1);
            break;
        case Qt::Key_T:
            emit tryAgainChosen();
            break;
        case Qt::Key_Escape:
        // Qt tells the main Enter key (Key_Return) from the keypad's (Key_Enter), so both are
        // listed.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            emit leaveChosen();
            break;
        // The base class is not called, so other keys stay accepted, as Qt delivers them, and do
        // not go on to the parent widget.
        default:
            break;
    }
}

}  // namespace shell
