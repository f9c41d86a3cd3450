#include "shell/sound_board.h"

#include <QFileInfo>
#include <utility>

#include "shell/media_files.h"

namespace shell {

SoundBoard::SoundBoard(QString appDir, const PlayerFactory& makePlayer)
    : m_appDir(std::move(appDir)),
      mp(makePlayer(mediaPath(m_appDir, matchMusicFile()))),
      mp2(makePlayer(mediaPath(m_appDir, optionsMusicFile()))),
      mpsound(makePlayer({})) {}

SoundBoard::~SoundBoard() = default;

void SoundBoard::playEffect(match::Effect effect) {
    // A file removed since start-up plays nothing rather than an error.
    const QString path = mediaPath(m_appDir, effectFile(effect));
    if (QFileInfo::exists(path)) {
        mpsound->open(path);
        mpsound->play();
    }
}

void SoundBoard::restartMatchMusic() {
    mp->open(mediaPath(m_appDir, matchMusicFile()));
    mp->play();
}

void SoundBoard::playMatchMusic() {
    mp->play();
}

void SoundBoard::stopMatchMusic() {
    mp->stop();
}

void SoundBoard::playOptionsMusic() {
    mp2->play();
}

void SoundBoard::stopOptionsMusic() {
    mp2->stop();
}

void SoundBoard::releasePlayers() {
    for (Player* player : {mp.get(), mp2.get(), mpsound.get()}) {
        player->release();
    }
}

}  // namespace shell
