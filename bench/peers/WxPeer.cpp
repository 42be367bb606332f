// The rows shown in wxWidgets' property grid, through its public interface, on GTK. Each paint
// waits for the X server to finish drawing before the next step starts.
#include <X11/Xlib.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/propgrid.h>
#include <wx/utils.h>

#include <cstdlib>
#include <stdexcept>

#include "PeerLoop.h"
#include "PropertySet.h"

namespace {

class TWxPeerApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// Builds the property for one row, with the row's name as both label and name. Numbers are parsed
// from the row's text, and an object's sub-rows are built by recursion.
wxPGProperty* MakeProperty(const TPeerRow& row) {
    const wxString name = wxString::FromUTF8(row.Name);
    const wxString value = wxString::FromUTF8(row.Value);
    switch (row.Kind) {
        case TPeerKind::Integer: return new wxIntProperty(name, name, std::strtol(row.Value.c_str(), nullptr, 10));
        case TPeerKind::Float: return new wxFloatProperty(name, name, std::strtod(row.Value.c_str(), nullptr));
        case TPeerKind::Boolean: {
            auto* p = new wxBoolProperty(name, name, IsTrue(row));
            p->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
            return p;
        }
        case TPeerKind::Enumeration: {
            wxArrayString labels;
            int index = -1;
            for (const std::string& choice : row.Choices) {
                if (choice == row.Value) index = static_cast<int>(labels.size());
                labels.Add(wxString::FromUTF8(choice));
            }
            // A value missing from the list is added at its end so that it can still be shown:
            // with choices "a" and "b" and the value "c", the index becomes 2.
            if (index < 0) {
                index = static_cast<int>(labels.size());
                labels.Add(value);
            }
            // With no values given, the labels are numbered from zero, so the index serves as the
            // value.
            return new wxEnumProperty(name, name, labels, wxArrayInt(), index);
        }
        case TPeerKind::Set: {
            wxArrayString labels;
            wxArrayInt bits;
            long flags = 0;
            for (const TPeerRow& element : row.Children) {
                // Each element takes the next free bit: elements that are true, false and true get
                // bits 1, 2 and 4, and flags becomes 5.
                const long bit = 1L << bits.size();
                if (IsTrue(element)) flags |= bit;
                labels.Add(wxString::FromUTF8(element.Name));
                bits.Add(static_cast<int>(bit));
            }
            auto* p = new wxFlagsProperty(name, name, labels, bits, flags);
            // Starts closed, so that the expand step has something to open.
            p->SetExpanded(false);
            return p;
        }
        case TPeerKind::Object: {
            // wxWidgets treats this text specially: the property's value is then composed from
            // those of its children.
            auto* p = new wxStringProperty(name, name, wxS("<composed>"));
            for (const TPeerRow& child : row.Children) p->AppendChild(MakeProperty(child));
            p->SetExpanded(false);
            return p;
        }
        case TPeerKind::String: break;
    }
    return new wxStringProperty(name, name, value);
}

class TWxPeer final : public TPeerGrid {
public:
    TWxPeer() {
        FFrame = new wxFrame(nullptr, wxID_ANY, wxS("wx peer"));
        FGrid = new wxPropertyGrid(FFrame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxPG_DEFAULT_STYLE);
        // Counts the paint events, which is how the constructor and Paint know that one arrived.
        // Skip passes the event on to the grid's own handler; without it the grid would not draw.
        FGrid->Bind(wxEVT_PAINT, [this](wxPaintEvent& event) {
            ++FPaints;
            event.Skip();
        });
        FFrame->Show();
        // Until the window is on the screen, nothing paints.
        for (int i = 0; i < 200 && FPaints == 0; ++i) {
            // No main loop runs in this program, so events must be dispatched here for the window
            // to appear. The wait ends at the first paint or after 200 rounds, at least a second
            // of sleep in all.
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
    }
    // The grid is a child of the frame and goes with it.
    ~TWxPeer() override { FFrame->Destroy(); }

    void Load(const std::string&, const std::string& path) override {
        FSet = ReadPeerSet(path);
        // The client area gets the set's width and the height of 40 rows; the grid is then sized
        // to fill it before Show paints.
        FFrame->SetClientSize(FSet.Width, 40 * FGrid->GetRowHeight());
        FFrame->Layout();
        FGrid->SetSize(FFrame->GetClientSize());
        Show();
    }

    void Show() override {
        // Holds back drawing while the rows are replaced, so that the work is not spent on
        // half-filled states.
        FGrid->Freeze();
        FGrid->Clear();
        // Clear deleted the properties these pointed to; they are set again below if the new rows
        // include them.
        FChanged = FExpanded = nullptr;
        const TPeerRow* changed = ChangedRow(FSet);
        const TPeerRow* expanded = ExpandedRow(FSet);
        wxPGProperty* first = nullptr;
        for (const TPeerRow& row : FSet.Rows) {
            // The grid takes ownership of the property, so the pointers kept from here on are only
            // borrowed.
            wxPGProperty* p = FGrid->Append(MakeProperty(row));
            if (first == nullptr) first = p;
            if (&row == changed) FChanged = p;
            if (&row == expanded) FExpanded = p;
        }
        FGrid->Thaw();
        // The first row is current, its editor open.
        if (first != nullptr) FGrid->SelectProperty(first, true);
        Paint();
    }

    void Repaint() override { Paint(); }

    void Change(int value) override {
        if (FChanged == nullptr) throw std::runtime_error("no row to change");
        FGrid->SetPropertyValue(FChanged, static_cast<long>(value));
        Paint();
    }

    void Expand() override {
        if (FExpanded == nullptr) throw std::runtime_error("no row to expand");
        FGrid->Expand(FExpanded);
        Paint();
    }

    // Reached only after Expand has returned, so FExpanded is not null.
    void Collapse() override { FGrid->Collapse(FExpanded); }

private:
    // Fails rather than time a paint that did not happen.
    void Paint() {
        // Refresh marks the whole grid as needing paint and Update delivers that paint at once,
        // which raises FPaints through the handler bound in the constructor. An unchanged count
        // means that no paint event came.
        const int before = FPaints;
        FGrid->Refresh();
        FGrid->Update();
        // Waits until the X server has handled every request sent so far; False keeps the events
        // already queued.
        XSync(static_cast<Display*>(wxGetDisplayInfo().dpy), False);
        if (FPaints == before) throw std::runtime_error("the grid did not paint");
    }

    wxFrame* FFrame;
    wxPropertyGrid* FGrid;
    TPeerSet FSet;
    wxPGProperty* FChanged = nullptr;
    wxPGProperty* FExpanded = nullptr;
    int FPaints = 0;
};

}  // namespace

// Tells wxWidgets which application class to create while leaving main to this file; wxEntryStart
// makes the object behind wxTheApp.
wxIMPLEMENT_APP_NO_MAIN(TWxPeerApp);

int main(int argc, char** argv) {
    if (!wxEntryStart(argc, argv)) return 1;
    if (!wxTheApp->CallOnInit()) return 1;
    int status = 0;
    {
        // The inner block destroys the peer, and with it the frame, before wxWidgets is shut down
        // below.
        TWxPeer peer;
        status = RunPeerLoop(peer);
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}
