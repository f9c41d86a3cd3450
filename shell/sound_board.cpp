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

void SoundBoard::onMusicEnded(std::function<void()> matchMusic,
                              std::function<void()> optionsMusic) {
    mp->setEndOfPlay(std::move(matchMusic));
    mp2->setEndOfPlay(std::move(optionsMusic));
}

void SoundBoard::playEffect(match::Effect effect) {
    if (m_released) {
        return;
    }
    // A file removed since start-up plays nothing rather than an error.
    const QString path = mediaPath(m_appDir, effectFile(effect));
    if (QFileInfo::exists(path)) {
        mpsound->open(path);
        mpsound->play();
    }
}

void SoundBoard::restartMatchMusic() {
    if (m_released) {
        return;
    }
    mp->open(mediaPath(m_appDir, matchMusicFile()));
    mp->play();
}

void SoundBoard::playMatchMusic() {
    if (m_released) {
        return;
    }
    mp->play();
}

void SoundBoard::stopMatchMusic() {
    if (m_released) {
        return;
    }
    mp->stop();
}

void SoundBoard::playOptionsMusic() {
    if (m_released) {
        return;
    }
    mp2->play();
}

void SoundBoard::stopOptionsMusic() {
    if (m_released) {
        return;
    }
    mp2->stop();
}

void SoundBoard::releasePlayers() {
    if (m_released) {
        return;
    }
    m_released = true;
    for (Player* player : {mp.get(), mp2.get(), mpsound.get()}) {
        player->release();
    }
}

}  // namespace shell
