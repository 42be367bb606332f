/*
 * Checks ownership, removal notices, naming and the destroying state of components. Watchers write
 * what happens to them into a journal shared within a test, and comparing the whole journal checks
 * both which events occurred and their order. Each test declares its journal before its watchers,
 * since they write to it even while being destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClassBuilder.h"
#include "core/Component.h"
#include "core/Exceptions.h"

namespace {

// Records every removal it hears of, and its own destruction, into a shared journal.
class TWatcher : public TComponent {
    OI_DECLARE_CLASS(TWatcher)
public:
    // The journal is held by reference and must outlive the watcher; the label is the watcher's
    // own copy.
    TWatcher(TComponent* owner, std::string label, std::vector<std::string>& journal)
        : TComponent(owner), FLabel(std::move(label)), FJournal(journal) {}
    // Runs before the base destructor, so a component's own entry comes ahead of those of the
    // components it owns.
    ~TWatcher() override { FJournal.push_back("destroy " + FLabel); }
    TComponent* Watched = nullptr;

protected:
    // Only the removal of the watched component is recorded. Clearing the pointer leaves nothing
    // dangling and means a further notice about the same component adds no entry.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == opRemove && component == Watched) {
            FJournal.push_back(FLabel + " heard removal");
            Watched = nullptr;
        }
    }

private:
    std::string FLabel;
    std::vector<std::string>& FJournal;
};

const TClass& TWatcher::StaticClass() {
    static const TClass& cls = TClassBuilder<TWatcher, TComponent>("TWatcher").Build();
    return cls;
}

TEST(Components, OwnerDestroysOwnedComponentsLastFirst) {
    std::vector<std::string> journal;
    auto owner = std::make_unique<TWatcher>(nullptr, "owner", journal);
    new TWatcher(owner.get(), "a", journal);
    auto* b = new TWatcher(owner.get(), "b", journal);
    new TWatcher(b, "b1", journal);
    // b1 belongs to b, so the owner counts only a and b.
    EXPECT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(b->Owner(), owner.get());
    owner.reset();
    // The owner writes first, then its components go from the last to the first: b, which takes b1
    // with it, then a.
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy owner", "destroy b", "destroy b1", "destroy a"}));
}

TEST(Components, DeletingAnOwnedComponentTakesItOutOfItsOwner) {
    std::vector<std::string> journal;
    TWatcher owner(nullptr, "owner", journal);
    auto* a = new TWatcher(&owner, "a", journal);
    auto* b = new TWatcher(&owner, "b", journal);
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    EXPECT_THROW(owner.Components(1), EListError);
}

TEST(Components, FreeNotificationReachesWatcherOnceAndIsMutual) {
    std::vector<std::string> journal;
    auto watcher = std::make_unique<TWatcher>(nullptr, "watcher", journal);
    auto* watched = new TWatcher(nullptr, "watched", journal);
    watcher->Watched = watched;
    watched->FreeNotification(watcher.get());
    // Registering the same pair again is harmless: one removal is heard below.
    watched->FreeNotification(watcher.get());
    delete watched;
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy watched", "watcher heard removal"}));

    // Destroying the watcher first must leave nothing dangling in the other component.
    journal.clear();
    auto other = std::make_unique<TWatcher>(nullptr, "other", journal);
    // Here the one to be notified dies first. The other component must forget it by then, or its
    // own destruction would notify an object that no longer exists.
    other->FreeNotification(watcher.get());
    watcher.reset();
    other.reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy watcher", "destroy other"}));
}

TEST(Components, RemovedFreeNotificationIsNotSent) {
    std::vector<std::string> journal;
    TWatcher watcher(nullptr, "watcher", journal);
    auto* watched = new TWatcher(nullptr, "watched", journal);
    watcher.Watched = watched;
    watched->FreeNotification(&watcher);
    // The two share no owner either, so with the registration withdrawn no path is left for the
    // notice.
    watched->RemoveFreeNotification(&watcher);
    delete watched;
    EXPECT_EQ(journal, std::vector<std::string>{"destroy watched"});
}

TEST(Components, SiblingsHearOfARemovalThroughTheirOwner) {
    std::vector<std::string> journal;
    TWatcher owner(nullptr, "owner", journal);
    auto* listener = new TWatcher(&owner, "listener", journal);
    auto* victim = new TWatcher(&owner, "victim", journal);
    listener->Watched = victim;
    // No FreeNotification was asked for; having the same owner is enough for the listener to hear
    // of it.
    delete victim;
    EXPECT_EQ(journal, (std::vector<std::string>{"destroy victim", "listener heard removal"}));
}

TEST(Components, NamesAreIdentifiersUniqueWithinTheOwner) {
    std::vector<std::string> journal;
    TWatcher owner(nullptr, "owner", journal);
    auto* a = new TWatcher(&owner, "a", journal);
    auto* b = new TWatcher(&owner, "b", journal);
    a->SetName("Button1");
    // Lookup ignores case, which is also why button1 is refused below as a duplicate of Button1.
    EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
    struct Case {
        const char* name;
        const char* message;
    };
    const Case bad[] = {{"1abc", "'1abc' is not a valid component name"},
                        {"a b", "'a b' is not a valid component name"},
                        {"button1", "A component named button1 already exists"}};
    for (const Case& c : bad) {
        try {
            b->SetName(c.name);
            // Reached only if the name was accepted, which would otherwise pass unnoticed.
            ADD_FAILURE() << c.name;
        } catch (const EComponentError& e) {
            EXPECT_EQ(e.Message, c.message);
        }
    }
    // A refused name leaves the old one in place, here still the empty one.
    EXPECT_EQ(b->GetName(), "");
    // A component does not clash with itself, so it may change the case of its own name.
    a->SetName("button1");
    EXPECT_EQ(a->GetName(), "button1");
}

TEST(Components, DestroyingStateIsVisibleToReceivers) {
    std::vector<std::string> journal;
    TWatcher owner(nullptr, "owner", journal);
    auto* child = new TWatcher(&owner, "child", journal);
    EXPECT_FALSE(child->ComponentState().Contains(csDestroying));
    // Only marks the owner and what it owns; both objects still exist and can be asked for their
    // state.
    owner.Destroying();
    EXPECT_TRUE(owner.ComponentState().Contains(csDestroying));
    EXPECT_TRUE(child->ComponentState().Contains(csDestroying));
}

}  // namespace
