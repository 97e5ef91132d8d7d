// What the save bridge needs of the screens and views above it.
#pragma once

namespace Zarnel2::Runtime {

class PauseState {
public:
    virtual bool IsPaused() const = 0;

protected:
    ~PauseState() = default;
};

class GameFinishedNotice {
public:
    virtual void Show(bool continueButtonActive) = 0;

protected:
    ~GameFinishedNotice() = default;
};

class ErasableMemoryWall {
public:
    virtual void ReloadAfterEraseProgress() = 0;

protected:
    ~ErasableMemoryWall() = default;
};

}  // namespace Zarnel2::Runtime
