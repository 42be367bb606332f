// Type information of the popup list and its events.
#include "core/ClassBuilder.h"
#include "popup/PopCtrls.h"

// The record is a static inside the function, so it is built at the first call and each later call
// returns the same address. The variadic part lets a whole parameter list with its commas through,
// and #Name turns the event's name into a string.
#define OI_POPUP_EVENT_TYPE(Name, ...)                                   \
    PTypeInfo TypeInfo_##Name() {                                        \
        static const TTypeInfo info = MakeEventType<__VA_ARGS__>(#Name); \
        return &info;                                                    \
    }

// The reference parameters carry answers back: a handler can change the string, the offset and the
// flag that SendValue passes in.
OI_POPUP_EVENT_TYPE(TSendValueEvent, TObject*, int, std::string&, int&, bool&)
OI_POPUP_EVENT_TYPE(TPopupEvent, TObject*, int&, POINT&)
OI_POPUP_EVENT_TYPE(TGetItemsEvent, TObject*, int, TStrings*)
OI_POPUP_EVENT_TYPE(TCancelModeEvent, TObject*, TCMCancelMode&, bool&)

const TClass& TPopupListbox::StaticClass() {
    using T = TPopupListbox;
    // The builder chain runs once, on the first call, and later calls return the same class
    // reference.
    static const TClass& cls =
        TClassBuilder<T, TListBox>("TPopupListbox")
            .Property("OnCloseUp", TypeInfo_TNotifyEvent(), &T::OnCloseUp, &T::OnCloseUp)
            .Property("OnControlChanged", TypeInfo_TNotifyEvent(), &T::OnControlChanged, &T::OnControlChanged)
            .Property("OnSendValue", TypeInfo_TSendValueEvent(), &T::OnSendValue, &T::OnSendValue)
            .Property("OnGetItems", TypeInfo_TGetItemsEvent(), &T::OnGetItems, &T::OnGetItems)
            .Property("OnPopup", TypeInfo_TPopupEvent(), &T::OnPopup, &T::OnPopup)
            .Property("OnCancelMode", TypeInfo_TCancelModeEvent(), &T::OnCancelMode, &T::OnCancelMode)
            .Build();
    return cls;
}
