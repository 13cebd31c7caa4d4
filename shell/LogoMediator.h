#pragma once
// The splash: the start picture for 1.5 s, then the title scene. Takes no
// touch or key input.

#include "toolkit/GameMediator.h"

class LogoMediator : public GameMediator {
public:
    static engine::Scene* createScene();
    static LogoMediator* create();

    void onEnter() override;
    void onRun();
    void endCallBack();

private:
    LogoMediator() = default;
};
