/*
 * Records state changes as text, "+" for Enter and "-" for Exit, with a fixture that is itself the
 * state machine. A state may call SetState from its own Enter through leadsTo.
 */
#include "velto/common/states/StateMachine.h"

#include <gtest/gtest.h>

namespace Velto::Common {
namespace {

struct StateMachineTest : testing::Test, StateMachine {
    struct State : DummyState {
        State(StateMachineTest& machine, std::string name) : machine(machine), name(std::move(name)) {}

        void Enter() override {
            machine.steps += "+" + name;
            if (leadsTo) {
                machine.SetState(*leadsTo);
            }
        }
        void Exit() override { machine.steps += "-" + name; }

        StateMachineTest& machine;
        std::string name;
        IState* leadsTo = nullptr;
    };

    std::string steps;
    State a{*this, "a"};
    State b{*this, "b"};
    State c{*this, "c"};
};

TEST_F(StateMachineTest, InitialisingLeavesNothingAndSettingTheSameStateReentersIt) {
    EXPECT_THROW(Update(), std::logic_error);

    Initialize(a);
    Initialize(b);
    SetState(b);

    // The second Initialize adds no "-a", while setting b over itself gives "-b+b".
    EXPECT_EQ(steps, "+a+b-b+b");
}

TEST_F(StateMachineTest, AStateCanMoveOnWhileItIsEntered) {
    b.leadsTo = &c;
    Initialize(a);

    SetState(b);

    // By the time b moves on it is already the current state, so it is exited before c is entered.
    EXPECT_EQ(steps, "+a-a+b-b+c");
    EXPECT_EQ(CurrentState(), &c);
}

}  // namespace
}  // namespace Velto::Common
