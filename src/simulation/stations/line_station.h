#pragma once

#include <array>
#include <vector>

#include "core/messages/message.h"
#include "simulation/stations/machine_base.h"

namespace corvessa {

class CustomerController;

/// What the five stations with a line of their own share. A guest handed to one walks to its place, joins the line
/// and waits; the line routine keeps every guest at its slot and wakes the head (front clock, the order on the bus,
/// the wanted-item bubble). The player's tap sends the clerk, whose countdown work serves the head; serving ends the
/// guest's wait, pays the station's reward and queues the guest's next plan. A guest is served and paid for once,
/// even while it still stands at the head during its serving delay. Each station says what differs through the
/// hooks below.
class LineStation : public MachineBase, public IMessageHandle, public IQueueMachine {
public:
    /// The line proper, head first: guests whose join step has run and whose wait has not yet ended.
    std::vector<Ref<Object>> queueCustomers;
    /// Guests handed to the station and not yet served or released.
    std::vector<Ref<CustomerController>> waitingCustomers;
    /// What the guests ask for: the bubble, the order on the bus and, where it is priced, the reward.
    int itemId = 0;
    /// The reception desk, whose work time is the green phase of the wait.
    int receiptTableId = 0;
    /// The head slot of a one-sided line.
    Ref<Object> queueTarget;
    /// The line length at the last wake-up of the head; 0 wakes it again.
    int totalCustomer = 0;
    /// The step from one place of the line to the next. The depth step of the drawing order is left to the tree.
    Vec2 offSet{0};

    std::vector<Ref<Object>>& QueueCustomers() override { return queueCustomers; }
    /// Set-up for the level: the unlock rule and look, the work time, and the station's own values.
    void InitMachine();
    void Handle(const Message& message) override;
    void Work() override;
    /// Cuts the clerk's work short and serves now; also the finish-now of the instant-finish boost.
    void CompleteWork() override;
    /// `id` is ignored.
    bool HasWaitingCustomer(int id) const;
    /// The wait-end callback: takes the guest off the station's lists.
    virtual void RemoveCustomerFromQueue(CustomerController& guest);
    void RemoveCustomerFromWaiting(CustomerController& guest);
    /// Slot `index` (0 for the head) of a one-sided line.
    Vec2 LineSlot(int index) const;
    bool IsServed(const CustomerController& guest) const;

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

protected:
    /// Assigns the guest and queues its walk, its join step and its wait; registers the release.
    void Join(CustomerController& guest);
    /// Where the n-th assigned guest walks first.
    virtual Vec2 FirstWalkTarget(int n);
    /// What the guest faces while it waits.
    virtual Vec2 FaceTarget() const;
    /// A fresh copy of the wait's three phases: the reception's work time, then 7 and 4 seconds.
    virtual std::array<float, 3> WaitPhases() const;
    /// The release is added to the guest's callbacks rather than put in place of them.
    virtual bool KeepsOtherCallbacks() const { return false; }
    /// What joins the plan after the three steps.
    virtual void AfterJoin(CustomerController& /*guest*/) {}
    /// The station's own condition for waking the head.
    virtual bool HeadReady(const CustomerController& /*head*/) const { return true; }
    /// Lets the head through at once instead of waking it; true when it did.
    virtual bool PassHead(CustomerController& /*head*/) { return false; }
    /// Turns the head towards the station as it is woken.
    virtual void TurnHead(CustomerController& /*head*/) {}
    /// At the end of every run of the line routine.
    virtual void AfterLineRun() {}
    /// The precheck of the clerk's walk and of the work.
    virtual bool CanWork() const { return HasWaitingCustomer(0); }
    /// The clerk's walk is a plain one, without a precheck.
    virtual bool WalksUnguarded() const { return false; }
    /// The clerk plays "Work" only once, at the start.
    virtual bool WorkPoseOnce() const { return false; }
    /// The finish-now does nothing unless a guest in line is still to be served.
    virtual bool NeedsHeadToServe() const { return true; }
    /// Serves, after the work was cut short and `timeRemain` set to 0.
    virtual void Serve() = 0;
    /// The station's own set-up when it is unlocked.
    virtual void SetUpStation(const MachineData& /*data*/) {}
    /// Keeps the line in place and wakes its head, every frame.
    virtual Routine UpdateQueue();
    void OnSelected() override;

    /// The first guest of the line who has not been served yet, or null.
    CustomerController* NextToServe() const;
    /// Takes the guest off `waitingCustomers`, remembers it as served and ends its wait after `delay` ms.
    void BeginService(CustomerController& guest, int delay);
    /// The reward to the level's coins and to the guest's coin effect, and one more coin prop flight.
    void Pay(CustomerController& guest, int reward);
    /// Front clock, the order on the bus 0.5 s later, the bubble 0.15 s later while the head still waits.
    Routine WakeHead(Ref<CustomerController> head);
    /// Wakes the head when the line has changed since the last wake-up.
    bool WantsWake() const;
    /// Sends a guest in line to the walkable point nearest to `place`.
    static void SendTo(Object& guest, Vec2 place);
    /// The guest's skeleton faces +x when `turned`.
    static void TurnSkeleton(CustomerController& guest, bool turned);
    void Forget(CustomerController& guest);
    static Vec2 PointOf(const Ref<Object>& point, Vec2 otherwise);

private:
    Routine ProcessWork();
    std::vector<Ref<CustomerController>> served;
    bool lineStarted = false;
};

/// A line that forms on both sides of its centre (`targetPos`): the float storage and the taxi station. Guests are
/// sent alternately to the left and the right; each keeps to its side, and its distance from the centre follows its
/// place in the whole line. The line is updated every second frame while guests are assigned. Both take guests after
/// their check-out.
class TwoSidedLineStation : public LineStation, public IAfterCheckOutMachine {
public:
    /// The centre of the line.
    Ref<Object> targetPos;
    /// The side (-1 or +1) that the next assigned guest is sent to.
    int offsetQueue = -1;

    void TakeCustomer(Object& customer) override;
    void RemoveCustomerFromQueue(CustomerController& guest) override;
    /// Place `index` of the line on side `side`.
    Vec2 PlaceOf(int index, int side) const;

protected:
    Vec2 FirstWalkTarget(int n) override;
    Vec2 FaceTarget() const override;
    void TurnHead(CustomerController& head) override;
    Routine UpdateQueue() override;
    /// The head as it is served: off the lists, its wait ended after 100 ms, state `Done`, paid.
    CustomerController& ServeHead(int reward);
    Vec2 Centre() const;
};

}  // namespace corvessa
