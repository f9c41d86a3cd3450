// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <memory>
#include <variant>

#include "match/match_record.h"
#include "match/match_replay.h"
#include "match/review.h"
#include "render/canvas.h"
#include "shell/data/match_files.h"
#include "shell/desktop/player_language.h"
#include "shell/dialogs/game_over_dialog.h"
#include "shell/dialogs/review_graph.h"
#include "shell/dialogs/review_header.h"
#include "shell/dialogs/review_move_list.h"
#include "shell/dialogs/review_screen.h"
#include "shell/dialogs/review_table.h"
#include "shell/dialogs/review_texts.h"
#include "shell/stage/board_area.h"
#include "shell/stage/stage_notice.h"
#include "shell/widgets/picture.h"
#include "shell/window/main_window.h"
#include "shell/window/match_review.h"
#include "tests/support/shell_window.h"
#include "tests/support/spoken_language.h"

namespace {

using match::Cell;

const QByteArray kTwoPlayersOnFive =
    "# green: human\n# red: human\n# size: 5\n# style: Default\n# holes: none\n";

// Green takes every red ball in seven moves.
const QByteArray kFiveByFive = kTwoPlayersOnFive +
                               "# result: green\n# points: 8-0\n"
                               "a1-b1\ne1-e2\nb1-d1\na5-a4\na1-a3\na5-c5\ne5-d5\n";
constexpr std::size_t kFiveByFiveMoves = 7;

// A main window for two players on 5 x 5, without animation, whose reviews
// are rated at once.
class Review : public testing_support::ProgramFolder {
public:
    // Settings and media are stored before the window is made, so that it finds them when it
    // starts.
    void SetUp() override {
        storeSettings("10001000\r\n");
        storeMedia();
        window = makeWindow();
        window->show();
    }

    const match::Game& game() const { return window->game(); }
    // Null while no review is open, so the tests check it after each key that should open one
    // before they read through it.
    const match::Review* review() const { return window->matchReview().review(); }
    shell::ReviewScreen* screen() const { return window->findChild<shell::ReviewScreen*>(); }
    bool screenShows() const { return screen() != nullptr && screen()->isVisible(); }

    void start() const { window->onStartClicked(); }

    // Presses the middle of the ball's cell, then of the target cell: column 1 gives x 40, column
    // 5 gives x 360. The 30 frame ticks let the game carry the move through before the next one is
    // played.
    void play(int fromX, int fromY, int toX, int toY) const {
        auto* table = control<shell::BoardArea>(*window, "boardArea");
        table->onMouseDown(80 * fromX - 40, 80 * fromY - 40);
        table->onMouseDown(80 * toX - 40, 80 * toY - 40);
        for (int i = 0; i < 30; ++i) {
            window->onFrameTick();
        }
    }

    // The name matters as much as the text, since the records are put in order by it. The file is
    // closed, and so fully written, when this returns.
    void storeRecord(const QString& name, const QByteArray& text) const {
        QDir().mkpath(shell::recordsFolder(appDir()));
        QFile file(shell::recordsFolder(appDir()) + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Needs the start screen and no later record, because R opens the latest one. The tick takes
    // in the analyst's ratings, so all seven moves are rated afterwards. A failed assertion leaves
    // just this helper, not the test that called it.
    void openFiveByFive() {
        storeRecord(QStringLiteral("2026-12-15-093012.txt"), kFiveByFive);
        type(*window, Qt::Key_R, QStringLiteral("r"));
        ASSERT_NE(review(), nullptr);
        window->matchReview().tick();
    }

    // A member of the derived class, so the window is destroyed before the program folder it works
    // in.
    std::unique_ptr<shell::MainWindow> window;
};

// Green takes every red ball in seven moves; the game-over dialog shows.
shell::GameOverDialog* playFiveByFiveToItsEnd(Review& t) {
    // The same moves as in kFiveByFive, written as column and row: {1, 1, 2, 1} is a1-b1 and {1,
    // 5, 3, 5} is a5-c5. Sides alternate, so the order cannot be changed.
    t.start();
    for (auto [fromX, fromY, toX, toY] : {std::array{1, 1, 2, 1},
                                          {5, 1, 5, 2},
                                          {2, 1, 4, 1},
                                          {1, 5, 1, 4},
                                          {1, 1, 1, 3},
                                          {1, 5, 3, 5},
                                          {5, 5, 4, 5}}) {
        t.play(fromX, fromY, toX, toY);
    }
    // May be null if no dialog came up. That is only noted as a failure here, so callers assert on
    // the result before using it.
    auto* over = t.window->findChild<shell::GameOverDialog*>();
    EXPECT_TRUE(t.window->game().state.matchOver);
    EXPECT_TRUE(over != nullptr && over->isVisible());
    return over;
}

TEST_F(Review, TheGameOverDialogsReviewButtonReviewsTheMatchJustPlayed) {
    shell::GameOverDialog* over = playFiveByFiveToItsEnd(*this);
    ASSERT_NE(over, nullptr);
    EXPECT_TRUE(over->reviewButton->isVisible());
    // Raises the button's signal directly, without a mouse event.
    emit over->reviewButton->clicked();
    EXPECT_FALSE(over->isVisible());
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(screenShows());
    EXPECT_EQ(review()->match.moves.size(), kFiveByFiveMoves);
}

TEST_F(Review, RInTheGameOverDialogClosesItAsOkDoesAndReviewsTheMatchJustPlayed) {
    shell::GameOverDialog* over = playFiveByFiveToItsEnd(*this);
    ASSERT_NE(over, nullptr);

    type(*window, Qt::Key_R, QStringLiteral("r"));
    EXPECT_FALSE(over->isVisible());
    EXPECT_FALSE(game().state.matchOver) << "the board made ready for the next match";
    EXPECT_EQ(game().board.at(1, 1), Cell::Empty);
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(screenShows());
    EXPECT_FALSE(game().screen.stageEnabled);
    EXPECT_FALSE(control(*window, "stage")->isEnabled());
    // Exactly one record, the match just finished. Reading it back and comparing it with the
    // review's own shows that R took it from there. A file that cannot be read makes std::get
    // throw, which fails the test.
    const QStringList records = shell::recordFilesOldestFirst(appDir());
    ASSERT_EQ(records.size(), 1);
    EXPECT_EQ(std::get<match::MatchRecord>(shell::readMatchRecord(records[0])), review()->record)
        << "the record just written";
    EXPECT_EQ(review()->match.moves.size(), kFiveByFiveMoves);

    type(*window, Qt::Key_Escape);
    EXPECT_FALSE(screenShows());
    EXPECT_EQ(review(), nullptr);
    EXPECT_TRUE(game().screen.stageEnabled);
    EXPECT_TRUE(control(*window, "stage")->isEnabled());
    EXPECT_FALSE(window->closing()) << "Esc left the review, not the game";
    // Leaving the review stopped the analyst, and did so once.
    EXPECT_EQ(analyst->stops, 1);
}

TEST_F(Review, RAtTheStartScreenReviewsTheLatestRecordAndNothingWithoutOneOrDuringAMatch) {
    auto* notice = control<shell::StageNotice>(*window, "stageNotice");
    type(*window, Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(review(), nullptr) << "no record";
    EXPECT_TRUE(game().screen.stageEnabled);
    EXPECT_TRUE(notice->isVisible()) << "R says there is no record";
    EXPECT_FALSE(notice->text().isEmpty());
    // Hidden by hand, so that finding it hidden after the next R proves that R did not bring it
    // back.
    notice->hide();

    // Two records of the same second, told apart by their length: seven moves against one. A plain
    // comparison of the names would put "-2.txt" before ".txt", as the hyphen sorts before the
    // dot, so the order needs more than that.
    storeRecord(QStringLiteral("2026-12-15-093012-2.txt"), kFiveByFive);
    storeRecord(QStringLiteral("2026-12-15-093012.txt"), kTwoPlayersOnFive + "a1-b2\n");
    window->onStartClicked();
    type(*window, Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(review(), nullptr) << "a match is running";
    EXPECT_TRUE(game().state.matchRunning);
    EXPECT_FALSE(notice->isVisible()) << "R means nothing during a match";

    // Abandoning writes a record too. With the two stored above that makes three, and this one has
    // no moves because none was played.
    window->onAbortClicked();
    type(*window, Qt::Key_Return);  // Yes: abandoned, and recorded as the latest
    ASSERT_FALSE(game().state.matchRunning);
    const QStringList records = shell::recordFilesOldestFirst(appDir());
    ASSERT_EQ(records.size(), 3);
    type(*window, Qt::Key_R, QStringLiteral("r"));
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(review()->match.moves.empty()) << "the abandoned match";
    // Return leaves the review just as Esc does.
    type(*window, Qt::Key_Return);
    EXPECT_EQ(review(), nullptr);

    // With the abandoned match gone, the record ending in "-2" is the latest, and its seven moves
    // identify it.
    QFile::remove(records.last());
    type(*window, Qt::Key_R, QStringLiteral("r"));
    ASSERT_NE(review(), nullptr);
    EXPECT_EQ(review()->match.moves.size(), kFiveByFiveMoves) << "-2 after the same second";
}

TEST_F(Review, TheKeysMoveTheCurrentMoveAndTheScreenShowsIt) {
    openFiveByFive();
    // Each step goes on from where the one before stopped, so the order matters. From the opening,
    // 0, Right gives 1 and 2, and End gives 7. Right again stays at 7, and Left at 0 stays there:
    // the count is unsigned and must not wrap round.
    const struct {
        int key;
        std::size_t current;
    } steps[] = {
        {Qt::Key_Right, 1},
        {Qt::Key_Right, 2},
        {Qt::Key_End, kFiveByFiveMoves},
        {Qt::Key_Right, kFiveByFiveMoves},
        {Qt::Key_Left, kFiveByFiveMoves - 1},
        {Qt::Key_Home, 0},
        {Qt::Key_Left, 0},
    };
    for (const auto& step : steps) {
        type(*window, step.key);
        EXPECT_EQ(review()->current, step.current) << "key " << step.key;
    }
    type(*window, Qt::Key_End);
    EXPECT_TRUE(screen()->moveLabel->text().startsWith(QStringLiteral("Move 7 of 7: green e5")))
        << screen()->moveLabel->text().toStdString();
    // The table after the last move: green everywhere it went, c5 turned.
    const render::Canvas& picture = screen()->table->canvas();
    // Reads the picture at its own 80 pixels a cell, not as scaled on the screen: c5 is (3, 5),
    // with its middle at (200, 360). Anything but the board's background there means a ball, of
    // whichever colour.
    const auto centre = [&](int x, int y) { return picture.pixel(80 * x - 40, 80 * y - 40); };
    EXPECT_NE(centre(3, 5), render::kBoardBackground);
    EXPECT_EQ(centre(1, 5), render::kBoardBackground) << "a5 jumped away from";
    type(*window, Qt::Key_Home);
    EXPECT_NE(centre(1, 5), render::kBoardBackground) << "the opening's red ball";
    EXPECT_EQ(centre(3, 5), render::kBoardBackground);
}

TEST_F(Review, AClickOnTheGraphGoesToTheNearestMove) {
    openFiveByFive();
    shell::ReviewGraph* graph = screen()->graph;
    const int y = graph->height() / 2;
    // Between the columns of moves 3 and 4. Two pixels to the left must still choose 3 and two to
    // the right 4, while clicks at the graph's outer edges go to the opening and the last move.
    const int halfWay = (graph->columnOf(3) + graph->columnOf(4)) / 2;
    const struct {
        int x;
        std::size_t move;
    } clicks[] = {
        {graph->columnOf(3), 3},
        {halfWay - 2, 3},
        {halfWay + 2, 4},
        {0, 0},
        {graph->width() - 1, kFiveByFiveMoves},
    };
    for (const auto& click : clicks) {
        QTest::mouseClick(graph, Qt::LeftButton, {}, QPoint(click.x, y));
        EXPECT_EQ(review()->current, click.move) << "x " << click.x;
    }
}

TEST_F(Review, TIsTriedAtAMistakeAndTheTableTakesTheTry) {
    openFiveByFive();
    // The rest depends on every move being rated already, which the one tick in openFiveByFive
    // brings about.
    ASSERT_EQ(match::ratedMoves(*review()), kFiveByFiveMoves);
    EXPECT_TRUE(screen()->progressBar->isHidden()) << "the analysis complete";
    EXPECT_FALSE(window->matchReview().ticking()) << "nothing more to take in";
    // Finds the first mistake or blunder instead of naming a move, so the test does not depend on
    // the analyst's exact ratings. Labels are ordered by how bad they are, so comparing with
    // Mistake takes in Blunder too. Moves count from 1, ratings from 0.
    std::size_t mistake = 0;
    for (std::size_t k = 1; k <= kFiveByFiveMoves && mistake == 0; ++k) {
        if (review()->ratings[k - 1]->label >= match::MoveLabel::Mistake) {
            mistake = k;
        }
    }
    ASSERT_NE(mistake, 0U) << "the match has a mistake to try";
    type(*window, Qt::Key_T, QStringLiteral("t"));
    EXPECT_FALSE(review()->tryAgain.active) << "not at the opening";

    QTest::mouseClick(screen()->graph, Qt::LeftButton, {},
                      QPoint(screen()->graph->columnOf(mistake), 10));
    ASSERT_EQ(review()->current, mistake);
    type(*window, Qt::Key_T, QStringLiteral("t"));
    ASSERT_TRUE(review()->tryAgain.active);
    // The move played is a reference into the review, but the better one is a copy, so it stays
    // the same whatever the try does to the ratings.
    const match::ReplayedMove& played = review()->match.moves[mistake - 1];
    const match::CandidateMove better = *review()->ratings[mistake - 1]->better;

    shell::ReviewTable* table = screen()->table;
    // Clicks the middle of a cell as the table is scaled now. At a scale of 0.5 a cell is 40
    // pixels wide, and the middle of column 3 lies 100 pixels right of the picture's origin.
    const auto clickCell = [&](int x, int y) {
        const double side = 80 * table->scale();
        QTest::mouseClick(table, Qt::LeftButton, {},
                          table->pictureOrigin() + QPoint(static_cast<int>(side * (x - 0.5)),
                                                          static_cast<int>(side * (y - 0.5))));
    };
    // The first click picks the ball and the second names its target. Only then is the try handed
    // to the analyst, and its verdict arrives with the next tick.
    clickCell(better.fromX, better.fromY);
    EXPECT_EQ(review()->tryAgain.picked, (match::CellName{better.fromX, better.fromY}));
    clickCell(better.toX, better.toY);
    EXPECT_EQ(review()->tryAgain.tried, better);
    EXPECT_EQ(analyst->tries, 1);
    EXPECT_TRUE(window->matchReview().ticking()) << "the try's judgement to take in";
    window->matchReview().tick();
    // The move tried is the analyst's own better move, so no other verdict would be right.
    EXPECT_EQ(review()->tryAgain.verdict, match::TryAgain::Verdict::AsGood);
    EXPECT_FALSE(window->matchReview().ticking());
    EXPECT_TRUE(screen()->tryAgainLabel->text().contains(QStringLiteral("as good as the best")))
        << screen()->tryAgainLabel->text().toStdString();
    // Had the better move been the one played, the try would have proved nothing.
    EXPECT_NE(played.move, better);
}

// The list beside the table has a row for each move, follows the move shown
// and goes to the move clicked; N and Shift+N go to the next and the
// previous mistake or blunder.
TEST_F(Review, TheMoveListAndNGoToAMoveAndTheListFollows) {
    openFiveByFive();
    shell::ReviewMoveList* list = screen()->moveList;
    // Rows count from 0 and moves from 1, so move 5 is row 4 in the checks below.
    ASSERT_EQ(list->rowCount(), static_cast<int>(kFiveByFiveMoves));
    const QStringList first = list->rowWords(0);
    EXPECT_EQ(first.mid(0, 3), (QStringList{QStringLiteral("1"), QStringLiteral("green"),
                                            QStringLiteral("a1\u2011b1")}));
    EXPECT_EQ(first[3], shell::labelName(review()->ratings[0]->label));
    EXPECT_EQ(list->rowWords(1)[1], QStringLiteral("red"));

    // The item's rectangle is in the viewport's coordinates, so the click goes to the viewport and
    // not to the list around it.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(4, 2)).center());
    EXPECT_EQ(review()->current, 5U);
    EXPECT_EQ(list->currentRow(), 4);
    // One selected item for each of the four columns: number, side, move and label.
    EXPECT_EQ(list->selectedItems().size(), 4) << "the whole row";

    std::vector<std::size_t> mistakes;
    for (std::size_t k = 1; k <= kFiveByFiveMoves; ++k) {
        if (review()->ratings[k - 1]->label >= match::MoveLabel::Mistake) {
            mistakes.push_back(k);
        }
    }
    // Two at least, because the Shift+N check reads the last but one.
    ASSERT_GE(mistakes.size(), 2U) << "the match has mistakes to step between";
    // Starting from the opening, N has to stop at each mistake in turn and pass over the moves
    // between them. That leaves the last mistake current for Shift+N.
    type(*window, Qt::Key_Home);
    EXPECT_TRUE(list->selectedItems().isEmpty()) << "the opening is no row";
    for (const std::size_t mistake : mistakes) {
        type(*window, Qt::Key_N, QStringLiteral("n"));
        EXPECT_EQ(review()->current, mistake);
        EXPECT_EQ(list->currentRow(), static_cast<int>(mistake) - 1);
    }
    QTest::keyClick(window.get(), Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(review()->current, mistakes[mistakes.size() - 2]) << "Shift+N: the one before";
}

// A review table of the size, its opening's balls on it, as the review
// shows it in its box.
std::unique_ptr<shell::ReviewTable> openingTable(int size, QWidget& parent) {
    // The box is larger than the picture, since the names along the edges need room as well.
    auto table = std::make_unique<shell::ReviewTable>(QRect(0, 0, 344, 344), &parent);
    match::Board board;
    board.reset(size);
    table->showTable(board, size, match::TableStyle::Default, {}, match::Settings{});
    return table;
}

// The table's cells under the pointer, at the scale of each table size,
// right of the rows' names; a click on the names is on no cell.
TEST(ReviewTable, AClickIsTheCellOfEightyPicturePixelsUnderItAtAnyScale) {
    QWidget parent;
    for (const int size : {5, 7}) {
        const std::unique_ptr<shell::ReviewTable> shown = openingTable(size, parent);
        shell::ReviewTable& table = *shown;
        const double scale = table.scale();
        // The picture is 80 pixels a cell and one more for the closing line, fitted into 330: 401
        // pixels at size 5 give about 0.823, 561 at size 7 about 0.588.
        EXPECT_DOUBLE_EQ(scale, 330.0 / (size * 80 + 1)) << size;
        QSignalSpy clicked(&table, &shell::ReviewTable::cellClicked);
        const QPoint origin = table.pictureOrigin();
        // Turns a pixel of the full-size picture into one of the widget. Rounding down keeps a
        // point near a cell's far edge from slipping into the next cell.
        const auto at = [&](double x, double y) {
            return origin + QPoint(static_cast<int>(std::floor(x * scale)),
                                   static_cast<int>(std::floor(y * scale)));
        };
        const int last = size * 80 - 1;                           // the last pixel of the last cell
        QTest::mouseClick(&table, Qt::LeftButton, {}, at(5, 5));  // (0, 0) is the middle to QTest
        // At size 5, x 83 becomes 68 on the widget, which is 82.6 in the picture and so column 2.
        // The y of 79 becomes 65, or just under 79, and stays in row 1.
        QTest::mouseClick(&table, Qt::LeftButton, {}, at(83, 79));  // past the scaled line
        QTest::mouseClick(&table, Qt::LeftButton, {}, at(last, last));
        QTest::mouseClick(&table, Qt::LeftButton, {}, QPoint(origin.x() / 2, 20));  // "1"
        // Four clicks but three signals: the one on the row's name sends none.
        ASSERT_EQ(clicked.size(), 3) << size;
        const auto cell = [&clicked](int i) {
            return std::pair(clicked[i][0].toInt(), clicked[i][1].toInt());
        };
        EXPECT_EQ(cell(0), std::pair(1, 1)) << size;
        EXPECT_EQ(cell(1), std::pair(2, 1)) << size;
        EXPECT_EQ(cell(2), std::pair(size, size)) << size;
    }
}

// What the screen says of a review whose ratings the test sets by hand.
class ReviewWords : public ::testing::Test {
protected:
    // Builds the review from the record's text without a window or an analyst. Each move gets an
    // empty rating, which reads as not rated yet until a test fills it.
    void SetUp() override {
        const auto record = match::parseRecord(kFiveByFive.toStdString());
        review.record = std::get<match::MatchRecord>(record);
        review.match = std::get<match::ReplayedMatch>(match::replayRecord(review.record));
        review.ratings.resize(review.match.moves.size());
    }

    // Takes the move's number counted from 1 and replaces its whole rating. Without a better move
    // given there is none, and a gaveMatchAway set earlier is cleared.
    void rate(std::size_t move, match::MoveLabel label, double lost, double greenValue,
              std::optional<match::CandidateMove> better = {}) {
        review.ratings[move - 1] = match::MoveRating{
            .label = label, .lostBalls = lost, .greenValue = greenValue, .better = better};
    }

    // The words with the hyphen that no line breaks at.
    static std::string shown(const char* words) {
        // Lets the expected sentences be typed with the plain hyphen. Every hyphen in them is
        // exchanged, not just those inside moves.
        return QString::fromUtf8(words).replace(QLatin1Char('-'), QChar(0x2011)).toStdString();
    }

    match::Review review;
};

TEST_F(ReviewWords, TheMoveTheTurningPointAndATryAreToldWithTheirNumbersInPlace) {
    using match::MoveLabel;
    // The target comes first in a CandidateMove: the first pair is column 2, row 3, and the second
    // column 1, row 5.
    const match::CandidateMove a5b3{2, 3, 1, 5};  // to b3, from a5
    EXPECT_EQ(shell::currentMoveWords(review).toStdString(), "The opening: 7 moves follow.");
    review.current = 6;
    EXPECT_EQ(shell::currentMoveWords(review).toStdString(),
              shown("Move 6 of 7: red a5-c5, not rated yet."));
    // The loss is told to one decimal: 19.74 becomes 19.7. With move 2 rated as well, the turning
    // point's words count 2 of 7.
    rate(6, MoveLabel::Blunder, 19.74, 20.0, a5b3);
    rate(2, MoveLabel::Mistake, 2.0, -1.0);
    EXPECT_EQ(shell::currentMoveWords(review).toStdString(),
              shown("Move 6 of 7: red a5-c5, a blunder: 19.7 balls lost. Better: a5-b3."));
    EXPECT_EQ(shell::turningPointWords(review).toStdString(),
              "The turning point shows once every move is rated: 2 of 7 so far.");

    // Rates the remaining five moves, each with green ahead. Green's value is then -1 after move 2
    // and above zero from move 3 on, so the lead changes for the last time at move 3.
    for (const std::size_t move : {1, 3, 4, 5, 7}) {
        rate(move, MoveLabel::Best, 0.0, 1.0);
    }
    review.current = 7;
    EXPECT_EQ(shell::currentMoveWords(review).toStdString(),
              shown("Move 7 of 7: green e5-d5, the best move."));
    EXPECT_EQ(shell::turningPointWords(review).toStdString(),
              shown("The turning point: move 3, green's b1-d1; from then on green led."))
        << "red led after move 2 only";

    review.current = 6;
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(), "Press T to try this move again.");
    ASSERT_TRUE(match::startTryAgain(review));
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(),
              "Try again: pick a red ball, then an empty cell within its reach.");
    review.tryAgain.tried = match::CandidateMove{2, 5, 1, 5};  // a5-b5
    review.tryAgain.triedRating.lostBalls = 20.66;
    // With the best move shown there is no further try to invite, so the words end by naming it.
    review.tryAgain.verdict = match::TryAgain::Verdict::BestShown;
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(),
              shown("Your try a5-b5 is not as good either: 20.7 balls lost. The best move, a5-b3, "
                    "is framed in blue."));
}

// A move that threw a won match away is said so, never in the balls of the
// review's own scale; T speaks at every move, and only the player's own
// mistakes are offered.
TEST_F(ReviewWords, AMatchGivenAwayAndTheWordsForTAtEveryMove) {
    using match::MoveLabel;
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(),
              "Step to a move: at a mistake of yours, T lets you try it again.");
    review.current = 6;
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(), "T waits for this move's rating.");
    rate(6, MoveLabel::Blunder, 25.0, 15.0, match::CandidateMove{2, 3, 1, 5});
    // Set after rate, which would have cleared it. Index 5 is move 6.
    review.ratings[5]->gaveMatchAway = true;
    EXPECT_EQ(shell::currentMoveWords(review).toStdString(),
              shown("Move 6 of 7: red a5-c5, a blunder: it gave the match away. Better: a5-b3."));
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(), "Press T to try this move again.");
    // The loss and the value are the same for each label, so the words can differ by the label
    // alone. The fresh ratings also drop the flag set above.
    const struct {
        MoveLabel label;
        const char* words;
    } offers[] = {
        {MoveLabel::Best, "The best move: there is nothing to try again."},
        {MoveLabel::Good, "Close to the best: T is kept for mistakes and blunders."},
        {MoveLabel::Inaccuracy, "Close to the best: T is kept for mistakes and blunders."},
        {MoveLabel::Mistake, "Press T to try this move again."},
    };
    for (const auto& offer : offers) {
        rate(6, offer.label, 1.0, 1.0);
        EXPECT_EQ(shell::tryAgainWords(review).toStdString(), offer.words);
    }
    // Against the computer red's moves are not the player's to try.
    review.match.redPlayer = match::GameMode::Easy;
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(),
              "The computer's move: T tries only your own mistakes again.");

    rate(6, MoveLabel::Blunder, 25.0, 15.0);
    // Red is a person again, so the move is the player's to try. No better move was given to the
    // rating, and the try can begin without one.
    review.match.redPlayer = match::GameMode::TwoPlayers;
    ASSERT_TRUE(match::startTryAgain(review));
    review.tryAgain.tried = match::CandidateMove{2, 5, 1, 5};  // a5-b5
    review.tryAgain.triedRating.lostBalls = 25.0;
    review.tryAgain.triedRating.gaveMatchAway = true;
    // The loss of 25 balls is set but must not be told: a try that gives the match away is
    // described by that instead.
    review.tryAgain.verdict = match::TryAgain::Verdict::NotAsGood;
    EXPECT_EQ(shell::tryAgainWords(review).toStdString(),
              shown("Your try a5-b5 is not as good: it gives the match away. Try once more."));
}

// The header: who played, when, how it ended and the points, the date and
// the numbers as the player's language writes them; an abandoned match says
// so and names no turning point.
TEST_F(ReviewWords, TheHeaderAndTheNumbersSpeakThePlayersLanguage) {
    // The shared record has no date, so one is added for the header to show.
    review.record.headers.insert(review.record.headers.begin(), {"date", "2026-12-15 09:30"});
    rate(2, match::MoveLabel::Mistake, 2.54, -1.0);
    review.current = 2;
    // Keeps the default locale of the whole process, which is put back after both languages so
    // that later tests do not inherit German.
    const QLocale before;
    {
        QLocale::setDefault(shell::localeOfLanguage(QString(), QLocale::c()));
        EXPECT_EQ(shell::reviewHeaderWords(review),
                  QStringLiteral("Green (human) against red (human)\u00a0\u00b7 12/15/26 9:30 "
                                 "AM\u00a0\u00b7 Green won, 8 balls to 0"));
        EXPECT_TRUE(shell::currentMoveWords(review).endsWith(QStringLiteral("2.5 balls lost.")))
            << shell::currentMoveWords(review).toStdString();
    }
    {
        // German is spoken for the length of this block. The check on translated comes first, as
        // the comparisons below would otherwise fail for want of the translation.
        const testing_support::SpokenLanguage german(QStringLiteral("de"));
        ASSERT_TRUE(german.translated());
        QLocale::setDefault(shell::localeOfLanguage(QStringLiteral("de"), QLocale::c()));
        EXPECT_EQ(shell::reviewHeaderWords(review),
                  QStringLiteral("Grün (Mensch) gegen Rot (Mensch)\u00a0\u00b7 15.12.26 "
                                 "09:30\u00a0\u00b7 Grün gewann, 8 Kugeln zu 0"));
        EXPECT_TRUE(
            shell::currentMoveWords(review).endsWith(QStringLiteral("2,5 Kugeln verloren.")))
            << shell::currentMoveWords(review).toStdString();
    }
    QLocale::setDefault(before);

    // Bound by reference, so the record itself is changed. The points stay at 8 to 0, and the
    // header must word them as the state at which play stopped.
    for (auto& [name, value] : review.record.headers) {
        if (name == "result") {
            value = "abandoned";
        }
    }
    // With every move rated, the missing turning point can only be put down to the match being
    // abandoned, not to ratings still to come.
    for (std::size_t move = 1; move <= review.ratings.size(); ++move) {
        rate(move, match::MoveLabel::Best, 0.0, 1.0);
    }
    EXPECT_TRUE(shell::reviewHeaderWords(review).endsWith(
        QStringLiteral("Abandoned at 8 green balls to 0 red")));
    EXPECT_EQ(shell::turningPointWords(review).toStdString(),
              "The match was abandoned: no move decided it.");
}

// The table's edges carry the names of its columns under it and of its rows
// at its left, one in every cell's strip, and none beyond the table.
TEST(ReviewTable, NamesEveryColumnAndRowAlongItsEdges) {
    QWidget parent;
    for (const int size : {5, 7}) {
        const std::unique_ptr<shell::ReviewTable> table = openingTable(size, parent);
        const QImage shot = table->grab().toImage();
        const int edge = shell::ReviewTable::kEdgePixels;
        const double cell = 80 * table->scale();
        // Looks for one pixel lighter than 96 in the strip; the names are light on a dark ground.
        const auto written = [&shot](QRect strip) {
            for (int y = strip.top(); y <= strip.bottom(); ++y) {
                for (int x = strip.left(); x <= strip.right(); ++x) {
                    if (qGray(shot.pixel(x, y)) > 96) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (int i = 0; i < size; ++i) {
            // Two pixels are left out at both ends, so a neighbour's name cannot count for this
            // cell. At size 5 a cell is about 65.8 pixels: the first strip runs from 2 to 63, the
            // second from 67 to 129.
            const int from = static_cast<int>(cell * i) + 2;
            const int to = static_cast<int>(cell * (i + 1)) - 2;
            EXPECT_TRUE(written(QRect(0, from, edge - 1, to - from))) << size << ": row " << i + 1;
            EXPECT_TRUE(written(QRect(edge + from, shot.height() - edge + 1, to - from, edge - 2)))
                << size << ": column " << i + 1;
        }
        EXPECT_FALSE(written(QRect(0, shot.height() - edge + 1, edge - 1, edge - 2)))
            << "the corner between the two names";
    }
}

// A record named on the command line is checked before any window opens.
TEST(ReviewableRecord, AnUnreadableOrUnplayableRecordIsOneLineNamingTheFileAndWhere) {
    QTemporaryDir folder;
    // The file is closed when the lambda returns, so its text is on the disk before the record is
    // read. The folder and its files go when the test ends.
    const auto store = [&](const char* name, const QByteArray& text) {
        QFile file(folder.filePath(QLatin1String(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return file.fileName();
    };
    const QString good = store("good.txt", kFiveByFive);
    EXPECT_TRUE(std::holds_alternative<match::MatchRecord>(shell::reviewableRecord(good)));
    // The reason is the start of what follows the path, so a case may stop at the line number and
    // leave the rest of the wording open. For the missing file the system's own error text is
    // used, whatever its wording here.
    const struct {
        QString path;
        QString why;
    } cases[] = {
        {folder.filePath(QStringLiteral("missing.txt")),
         QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(ENOENT))},
        {QStringLiteral("/dev/zero"), QStringLiteral(": it is not a plain file")},
        {store("line.txt", kTwoPlayersOnFive + "a1-b2\nnot a move\n"),
         QStringLiteral(": line 7: ")},
        {store("step.txt", kTwoPlayersOnFive + "a1-b2\ne1-d2\na1-b2\n"),
         QStringLiteral(": line 8: a1-b2: b2 is not empty")},
        {store("far.txt", kTwoPlayersOnFive + "a1-b2\ne1-d2\n\na1-e5\n"),
         QStringLiteral(": line 9: a1-e5 is no move of this game: a ball moves one or two cells")},
        {store("itself.txt", kTwoPlayersOnFive + "a1-a1\n"),
         QStringLiteral(": line 6: a1-a1 is no move of this game: a ball moves one or two cells")},
        {store("nine.txt", "# red: human\n# style: Default\n# size: 9\na1-b2\n"),
         QStringLiteral(": line 3: size 9 is no table of this game: 5, 6 or 7 cells a side")},
        {store("headers.txt", "# size: 5\na1-b2\n"), QStringLiteral(": its headers: ")},
    };
    for (const auto& c : cases) {
        const auto read = shell::reviewableRecord(c.path);
        // Must stop the test if a record was accepted, because the next line takes the message out
        // of the result.
        ASSERT_TRUE(std::holds_alternative<QString>(read)) << c.path.toStdString();
        const QString& line = std::get<QString>(read);
        EXPECT_TRUE(line.startsWith(QStringLiteral("quellinor: cannot review ") + c.path + c.why))
            << line.toStdString();
        EXPECT_FALSE(line.contains(QLatin1Char('\n'))) << line.toStdString();
    }
}

}  // namespace
