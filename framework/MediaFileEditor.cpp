/*
 * Lets a file be picked in the open dialog, which starts from the current value; cancelling leaves
 * the property as it was.
 */
#include "framework/MediaFileEditor.h"

#include <memory>

#include "controls/Dialogs.h"

namespace {
constexpr int kMediaHelpContext = 25020;
// Labels and patterns alternate between the bars, so another file kind needs both halves.
constexpr const char* kMediaFilter =
    "All files (*.*)|*.*|Wave files (*.wav)|*.wav|Midi files (*.mid)|*.mid|Video for Windows (*.avi)|*.avi";
}  // namespace

TPropertyAttributes TMPFilenameProperty::GetAttributes() { return {paDialog, paRevertable}; }

void TMPFilenameProperty::Edit() {
    auto dialog = std::make_unique<TOpenDialog>(nullptr);
    dialog->FileName = GetValue();
    dialog->Filter = kMediaFilter;
    dialog->SetHelpContext(kMediaHelpContext);
    dialog->Options.Include(ofShowHelp).Include(ofPathMustExist).Include(ofFileMustExist);
    if (dialog->Execute()) SetValue(dialog->FileName);
}
