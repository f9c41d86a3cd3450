#pragma once

#include <QString>
#include <memory>

#include "match/frontend.h"
#include "shell/player.h"

namespace shell {

// The game's three media players: mp for the match music, mp2 for the options
// music and mpsound for the effects. The rules decide whether sound and music
// are on; the board only plays what it is asked to.
class SoundBoard : public match::Audio {
public:
    SoundBoard(QString appDir, const PlayerFactory& makePlayer);
    ~SoundBoard() override;

    void playEffect(match::Effect effect) override;
    void restartMatchMusic() override;
    void playMatchMusic() override;
    void stopMatchMusic() override;
    void playOptionsMusic() override;
    void stopOptionsMusic() override;
    void releasePlayers() override;

private:
    QString m_appDir;
    std::unique_ptr<Player> mp;
    std::unique_ptr<Player> mp2;
    std::unique_ptr<Player> mpsound;
};

}  // namespace shell
