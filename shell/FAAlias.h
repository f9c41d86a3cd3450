#pragma once

#include <QWidget>

#include "match/frontend.h"
#include "match/game.h"

namespace shell {

class BoardArea;

// The main window: a borderless black window over the whole screen with the
// 800 x 600 play area at its top-left corner.
class FAAlias : public QWidget, public match::BoardView, public match::Audio {
    Q_OBJECT

public:
    explicit FAAlias(QWidget* parent = nullptr);
    ~FAAlias() override;

    void showFullScreenLayout();

    // match::BoardView
    void presentBoard() override;
    void placeStyleCaption(match::TableStyle style, match::LabelPlace place, bool shown) override;

    // match::Audio
    void Hang(int effect) override;

private:
    void FormCreate();

    match::Game m_game;
    BoardArea* m_box = nullptr;
};

}  // namespace shell
