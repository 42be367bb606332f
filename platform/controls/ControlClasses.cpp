// The published properties, events and class registrations of the controls.
#include "controls/ControlClasses.h"

#include "controls/Buttons.h"
#include "controls/CharsetIdents.h"
#include "controls/ColorIdents.h"
#include "controls/ComCtrls.h"
#include "controls/CursorIdents.h"
#include "controls/ExtCtrls.h"
#include "controls/ImgList.h"
#include "controls/MPlayer.h"
#include "core/ClassBuilder.h"
#include "core/IntegerConsts.h"

namespace {
// Groups of published members that many controls share.
template <class B>
B& PublishPlacement(B& b) {
    // Each group helper returns the builder it was given, so calls nest and the innermost group is
    // added first. The accessors are TControl members, so the class being built must descend from
    // TControl.
    return b.Property("Align", TypeInfo_TAlign(), &TControl::GetAlign, &TControl::SetAlign)
        .Property("Anchors", TypeInfo_TAnchors(), &TControl::GetAnchors, &TControl::SetAnchors)
        .Property("Constraints", ClassInfoOf<TSizeConstraints>(), &TControl::GetConstraints, &TControl::SetConstraints);
}

// Holds no TWinControl members, which lets windowless classes such as TLabel and TImage use it as
// well as windowed ones.
template <class B>
B& PublishState(B& b) {
    return b.Property("DragCursor", TypeInfo_TCursor(), &TControl::GetDragCursor, &TControl::SetDragCursor)
        .Property("Enabled", TypeInfo_Boolean(), &TControl::GetEnabled, &TControl::SetEnabled)
        .Property("ShowHint", TypeInfo_Boolean(), &TControl::GetShowHint, &TControl::SetShowHint)
        .Property("Visible", TypeInfo_Boolean(), &TControl::GetVisible, &TControl::SetVisible);
}

template <class B>
B& PublishCaption(B& b) {
    // Reads and writes the control's text; TEdit publishes the same two accessors under the name
    // Text instead of using this group.
    return b.Property("Caption", TypeInfo_TCaption(), &TControl::GetText, &TControl::SetText);
}

template <class B>
B& PublishFont(B& b) {
    // Font is described by its class rather than by a simple type, since its value is an object.
    // ParentFont travels with it, so a class that publishes one publishes the other.
    return b.Property("Font", ClassInfoOf<TFont>(), &TControl::GetFont, &TControl::SetFont)
        .Property("ParentFont", TypeInfo_Boolean(), &TControl::GetParentFont, &TControl::SetParentFont);
}

// Kept apart from the font group because some classes publish a font but no colour, among them
// TButton, TSpeedButton, TTabSheet and TPageControl.
template <class B>
B& PublishColor(B& b) {
    return b.Property("Color", TypeInfo_TColor(), &TControl::GetColor, &TControl::SetColor)
        .Property("ParentColor", TypeInfo_Boolean(), &TControl::GetParentColor, &TControl::SetParentColor);
}

template <class B>
B& PublishMouseEvents(B& b) {
    // An event has no accessor methods, so the same data member is passed twice, once for reading
    // and once for writing.
    return b.Property("OnClick", TypeInfo_TNotifyEvent(), &TControl::OnClick, &TControl::OnClick)
        .Property("OnDblClick", TypeInfo_TNotifyEvent(), &TControl::OnDblClick, &TControl::OnDblClick)
        .Property("OnMouseDown", TypeInfo_TMouseEvent(), &TControl::OnMouseDown, &TControl::OnMouseDown)
        .Property("OnMouseMove", TypeInfo_TMouseMoveEvent(), &TControl::OnMouseMove, &TControl::OnMouseMove)
        .Property("OnMouseUp", TypeInfo_TMouseEvent(), &TControl::OnMouseUp, &TControl::OnMouseUp);
}

// The members belong to TWinControl, so only windowed classes can use this group; on a builder for
// a TGraphicControl descendant the member pointers would not fit.
template <class B>
B& PublishFocus(B& b) {
    return b.Property("TabOrder", TypeInfo_TTabOrder(), &TWinControl::GetTabOrder, &TWinControl::SetTabOrder)
        .Property("TabStop", TypeInfo_Boolean(), &TWinControl::GetTabStop, &TWinControl::SetTabStop)
        .Property("OnEnter", TypeInfo_TNotifyEvent(), &TWinControl::OnEnter, &TWinControl::OnEnter)
        .Property("OnExit", TypeInfo_TNotifyEvent(), &TWinControl::OnExit, &TWinControl::OnExit);
}

// Separate from the focus group because the two do not always go together: TPanel, TGroupBox and
// TPageControl publish focus members without key events, and TForm publishes key events without
// TabOrder or TabStop.
template <class B>
B& PublishKeyEvents(B& b) {
    return b.Property("OnKeyDown", TypeInfo_TKeyEvent(), &TWinControl::OnKeyDown, &TWinControl::OnKeyDown)
        .Property("OnKeyPress", TypeInfo_TKeyPressEvent(), &TWinControl::OnKeyPress, &TWinControl::OnKeyPress)
        .Property("OnKeyUp", TypeInfo_TKeyEvent(), &TWinControl::OnKeyUp, &TWinControl::OnKeyUp);
}

// C comes first so that a caller can name it and leave B to be deduced, as in
// PublishGlyph<TBitBtn>(b). It has to be named because TBitBtn and TSpeedButton each bring their
// own glyph accessors and have no common base that declares them for this group.
template <class C, class B>
B& PublishGlyph(B& b) {
    return b.Property("Glyph", ClassInfoOf<TBitmap>(), &C::GetGlyph, &C::SetGlyph)
        .Property("Layout", TypeInfo_TButtonLayout(), &C::GetLayout, &C::SetLayout)
        .Property("Margin", TypeInfo_Integer(), &C::GetMargin, &C::SetMargin)
        .Property("NumGlyphs", TypeInfo_TNumGlyphs(), &C::GetNumGlyphs, &C::SetNumGlyphs)
        .Property("Spacing", TypeInfo_Integer(), &C::GetSpacing, &C::SetSpacing);
}
}  // namespace

// Describes the object behind the Constraints property of PublishPlacement. It descends from
// TPersistent, not from TComponent, and is not in the list that RegisterControlClasses walks.
const TClass& TSizeConstraints::StaticClass() {
    // The function-local static runs the builder on the first call, and later calls return the
    // same description, so callers may compare or keep its address. Only a reference is held while
    // the builder is a temporary, so what Build returns has to outlive the builder. The other
    // StaticClass methods rely on the same pattern.
    static const TClass& cls =
        TClassBuilder<TSizeConstraints, TPersistent>("TSizeConstraints")
            .Property("MaxHeight", TypeInfo_Integer(), &TSizeConstraints::GetMaxHeight, &TSizeConstraints::SetMaxHeight)
            .Property("MaxWidth", TypeInfo_Integer(), &TSizeConstraints::GetMaxWidth, &TSizeConstraints::SetMaxWidth)
            .Property("MinHeight", TypeInfo_Integer(), &TSizeConstraints::GetMinHeight, &TSizeConstraints::SetMinHeight)
            .Property("MinWidth", TypeInfo_Integer(), &TSizeConstraints::GetMinWidth, &TSizeConstraints::SetMinWidth)
            .Build();
    return cls;
}

// Publishes only position, size, cursor and hint at this level. Alignment, state, text, font,
// colour and the mouse events are TControl members too, but each concrete class chooses them
// through the group helpers.
const TClass& TControl::StaticClass() {
    static const TClass& cls = TClassBuilder<TControl, TComponent>("TControl")
                                   .Property("Left", TypeInfo_Integer(), &TControl::GetLeft, &TControl::SetLeft)
                                   .Property("Top", TypeInfo_Integer(), &TControl::GetTop, &TControl::SetTop)
                                   .Property("Width", TypeInfo_Integer(), &TControl::GetWidth, &TControl::SetWidth)
                                   .Property("Height", TypeInfo_Integer(), &TControl::GetHeight, &TControl::SetHeight)
                                   .Property("Cursor", TypeInfo_TCursor(), &TControl::GetCursor, &TControl::SetCursor)
                                   .Property("Hint", TypeInfo_String(), &TControl::GetHint, &TControl::SetHint)
                                   .Build();
    return cls;
}

// Adds no properties of its own: focus and key members are declared on TWinControl, yet a
// descendant publishes them only by calling PublishFocus or PublishKeyEvents. The description
// still serves as a link in the parent chain and as the type of properties such as ActiveControl.
const TClass& TWinControl::StaticClass() {
    static const TClass& cls = TClassBuilder<TWinControl, TControl>("TWinControl").Build();
    return cls;
}

// Parent of the windowless classes TLabel, TSpeedButton, TImage and TPaintBox; their builders name
// it as the base.
const TClass& TGraphicControl::StaticClass() {
    static const TClass& cls = TClassBuilder<TGraphicControl, TControl>("TGraphicControl").Build();
    return cls;
}

// Base of TButton, TGroupBox and TPanel, which publish their own choice of members.
const TClass& TCustomControl::StaticClass() {
    static const TClass& cls = TClassBuilder<TCustomControl, TWinControl>("TCustomControl").Build();
    return cls;
}

// Publishes nothing, so another form class built on it would not carry the properties that TForm
// adds.
const TClass& TCustomForm::StaticClass() {
    static const TClass& cls = TClassBuilder<TCustomForm, TWinControl>("TCustomForm").Build();
    return cls;
}

const TClass& TForm::StaticClass() {
    // The lambda gives the builder a name, so that the group helpers, which take it by reference,
    // can add to it in several statements before Build. It runs once, as the initialiser of the
    // static.
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TForm, TCustomForm> b("TForm");
        // ActiveControl refers to another object, so it is typed by the class TWinControl and can
        // name any descendant of it.
        b.Property("ActiveControl", ClassInfoOf<TWinControl>(), &TForm::GetActiveControl, &TForm::SetActiveControl)
            .Property("BorderIcons", TypeInfo_TBorderIcons(), &TForm::GetBorderIcons, &TForm::SetBorderIcons)
            .Property("BorderStyle", TypeInfo_TFormBorderStyle(), &TForm::GetBorderStyle, &TForm::SetBorderStyle)
            .Property("ClientHeight", TypeInfo_Integer(), &TForm::GetClientHeight, &TForm::SetClientHeight)
            .Property("ClientWidth", TypeInfo_Integer(), &TForm::GetClientWidth, &TForm::SetClientWidth)
            .Property("FormStyle", TypeInfo_TFormStyle(), &TForm::GetFormStyle, &TForm::SetFormStyle)
            .Property("HelpContext", TypeInfo_Integer(), &TForm::GetHelpContext, &TForm::SetHelpContext)
            .Property("Position", TypeInfo_TPosition(), &TForm::GetPosition, &TForm::SetPosition)
            .Property("OnClose", TypeInfo_TCloseEvent(), &TForm::OnClose, &TForm::OnClose)
            .Property("OnCreate", TypeInfo_TNotifyEvent(), &TForm::OnCreate, &TForm::OnCreate)
            .Property("OnDestroy", TypeInfo_TNotifyEvent(), &TForm::OnDestroy, &TForm::OnDestroy)
            .Property("OnHide", TypeInfo_TNotifyEvent(), &TForm::OnHide, &TForm::OnHide)
            .Property("OnResize", TypeInfo_TNotifyEvent(), &TForm::OnResize, &TForm::OnResize)
            .Property("OnShow", TypeInfo_TNotifyEvent(), &TForm::OnShow, &TForm::OnShow);
        // Nesting reads from the inside out: caption, colour, font, state, then mouse events. The
        // return value can be dropped because every helper has changed `b` itself. Placement is
        // left out, so Align, Anchors and Constraints are not added for forms.
        PublishMouseEvents(PublishState(PublishFont(PublishColor(PublishCaption(b)))));
        return PublishKeyEvents(b).Build();
    }();
    return cls;
}

// Builds on TGraphicControl, so neither focus nor key events can be added. FocusControl is a
// reference to a windowed control instead, typed by TWinControl.
const TClass& TLabel::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TLabel, TGraphicControl> b("TLabel");
        b.Property("Alignment", TypeInfo_TAlignment(), &TLabel::GetAlignment, &TLabel::SetAlignment)
            .Property("AutoSize", TypeInfo_Boolean(), &TLabel::GetAutoSize, &TLabel::SetAutoSize)
            .Property("FocusControl", ClassInfoOf<TWinControl>(), &TLabel::GetFocusControl, &TLabel::SetFocusControl)
            .Property("Transparent", TypeInfo_Boolean(), &TLabel::GetTransparent, &TLabel::SetTransparent)
            .Property("WordWrap", TypeInfo_Boolean(), &TLabel::GetWordWrap, &TLabel::SetWordWrap);
        // The groups are added as font, colour, caption, placement, followed by state and mouse
        // events in the next statement.
        PublishPlacement(PublishCaption(PublishColor(PublishFont(b))));
        return PublishMouseEvents(PublishState(b)).Build();
    }();
    return cls;
}

// Publishes no Color or ParentColor, unlike TPanel and TGroupBox, which share its base class.
const TClass& TButton::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TButton, TCustomControl> b("TButton");
        b.Property("Cancel", TypeInfo_Boolean(), &TButton::GetCancel, &TButton::SetCancel)
            .Property("Default", TypeInfo_Boolean(), &TButton::GetDefault, &TButton::SetDefault)
            .Property("ModalResult", TypeInfo_TModalResult(), &TButton::GetModalResult, &TButton::SetModalResult);
        PublishPlacement(PublishCaption(PublishFont(b)));
        // State goes in first, then mouse, focus and key events. A group added here also belongs
        // to the parent description of TBitBtn, so check that builder before repeating a name.
        PublishKeyEvents(PublishFocus(PublishMouseEvents(PublishState(b))));
        return b.Build();
    }();
    return cls;
}

// Names TButton as its parent and adds only Kind and the glyph group. Caption, placement, font,
// focus and the events are already published by TButton and are not repeated.
const TClass& TBitBtn::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TBitBtn, TButton> b("TBitBtn");
        b.Property("Kind", TypeInfo_TBitBtnKind(), &TBitBtn::GetKind, &TBitBtn::SetKind);
        return PublishGlyph<TBitBtn>(b).Build();
    }();
    return cls;
}

// Shares the glyph group with TBitBtn but descends from TGraphicControl, so it gets its caption,
// font, placement, state and mouse events here rather than from TButton, and has no focus members.
const TClass& TSpeedButton::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TSpeedButton, TGraphicControl> b("TSpeedButton");
        b.Property("AllowAllUp", TypeInfo_Boolean(), &TSpeedButton::GetAllowAllUp, &TSpeedButton::SetAllowAllUp)
            .Property("Down", TypeInfo_Boolean(), &TSpeedButton::GetDown, &TSpeedButton::SetDown)
            .Property("Flat", TypeInfo_Boolean(), &TSpeedButton::GetFlat, &TSpeedButton::SetFlat)
            .Property("GroupIndex", TypeInfo_Integer(), &TSpeedButton::GetGroupIndex, &TSpeedButton::SetGroupIndex);
        // The explicit argument picks TSpeedButton's own glyph accessors; the group is outermost
        // and so is added after font, caption and placement.
        PublishGlyph<TSpeedButton>(PublishPlacement(PublishCaption(PublishFont(b))));
        return PublishMouseEvents(PublishState(b)).Build();
    }();
    return cls;
}

// Has no properties of its own and consists entirely of shared groups.
const TClass& TGroupBox::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TGroupBox, TCustomControl> b("TGroupBox");
        PublishPlacement(PublishCaption(PublishColor(PublishFont(b))));
        return PublishFocus(PublishMouseEvents(PublishState(b))).Build();
    }();
    return cls;
}

// BevelWidth and BorderWidth have different types because their lower limits differ: a bevel width
// starts at 1, while a border width may be 0. BorderStyle accepts only the first two values of the
// form border styles, bsNone and bsSingle.
const TClass& TPanel::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TPanel, TCustomControl> b("TPanel");
        b.Property("Alignment", TypeInfo_TAlignment(), &TPanel::GetAlignment, &TPanel::SetAlignment)
            .Property("BevelInner", TypeInfo_TBevelCut(), &TPanel::GetBevelInner, &TPanel::SetBevelInner)
            .Property("BevelOuter", TypeInfo_TBevelCut(), &TPanel::GetBevelOuter, &TPanel::SetBevelOuter)
            .Property("BevelWidth", TypeInfo_TBevelWidth(), &TPanel::GetBevelWidth, &TPanel::SetBevelWidth)
            .Property("BorderStyle", TypeInfo_TBorderStyle(), &TPanel::GetBorderStyle, &TPanel::SetBorderStyle)
            .Property("BorderWidth", TypeInfo_TBorderWidth(), &TPanel::GetBorderWidth, &TPanel::SetBorderWidth);
        PublishPlacement(PublishCaption(PublishColor(PublishFont(b))));
        return PublishFocus(PublishMouseEvents(PublishState(b))).Build();
    }();
    return cls;
}

// Publishes no caption, font or colour group. Picture is an object property, described by the
// class TPicture.
const TClass& TImage::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TImage, TGraphicControl> b("TImage");
        b.Property("AutoSize", TypeInfo_Boolean(), &TImage::GetAutoSize, &TImage::SetAutoSize)
            .Property("Center", TypeInfo_Boolean(), &TImage::GetCenter, &TImage::SetCenter)
            .Property("Picture", ClassInfoOf<TPicture>(), &TImage::GetPicture, &TImage::SetPicture)
            .Property("Stretch", TypeInfo_Boolean(), &TImage::GetStretch, &TImage::SetStretch)
            .Property("Transparent", TypeInfo_Boolean(), &TImage::GetTransparent, &TImage::SetTransparent);
        return PublishMouseEvents(PublishState(PublishPlacement(b))).Build();
    }();
    return cls;
}

// Adds OnPaint to the shared groups, with font and colour but without a caption.
const TClass& TPaintBox::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TPaintBox, TGraphicControl> b("TPaintBox");
        b.Property("OnPaint", TypeInfo_TNotifyEvent(), &TPaintBox::OnPaint, &TPaintBox::OnPaint);
        PublishPlacement(PublishColor(PublishFont(b)));
        return PublishMouseEvents(PublishState(b)).Build();
    }();
    return cls;
}

// Common parent of TEdit, TListBox, TComboBox and TPageControl. It publishes nothing, so each of
// them lists its groups in full.
const TClass& TWindowClassControl::StaticClass() {
    static const TClass& cls = TClassBuilder<TWindowClassControl, TWinControl>("TWindowClassControl").Build();
    return cls;
}

const TClass& TEdit::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TEdit, TWindowClassControl> b("TEdit");
        // Text goes through TControl's GetText and SetText, the pair that other classes publish as
        // Caption. That is why the caption group is absent below: adding it would expose one value
        // under two names.
        b.Property("AutoSelect", TypeInfo_Boolean(), &TEdit::GetAutoSelect, &TEdit::SetAutoSelect)
            .Property("ImeName", TypeInfo_TImeName(), &TEdit::GetImeName, &TEdit::SetImeName)
            .Property("MaxLength", TypeInfo_Integer(), &TEdit::GetMaxLength, &TEdit::SetMaxLength)
            .Property("ReadOnly", TypeInfo_Boolean(), &TEdit::GetReadOnly, &TEdit::SetReadOnly)
            .Property("Text", TypeInfo_TCaption(), &TControl::GetText, &TControl::SetText)
            .Property("OnChange", TypeInfo_TNotifyEvent(), &TEdit::OnChange, &TEdit::OnChange);
        PublishPlacement(PublishColor(PublishFont(b)));
        return PublishKeyEvents(PublishFocus(PublishMouseEvents(PublishState(b)))).Build();
    }();
    return cls;
}

// Items is typed by the class TStrings, so its value is an object and not a plain string.
// OnDrawItem uses the event type that passes the control, an item index, a rectangle and the draw
// state.
const TClass& TListBox::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TListBox, TWindowClassControl> b("TListBox");
        b.Property("IntegralHeight", TypeInfo_Boolean(), &TListBox::GetIntegralHeight, &TListBox::SetIntegralHeight)
            .Property("ItemHeight", TypeInfo_Integer(), &TListBox::GetItemHeight, &TListBox::SetItemHeight)
            .Property("Items", ClassInfoOf<TStrings>(), &TListBox::GetItems, &TListBox::SetItems)
            .Property("Style", TypeInfo_TListBoxStyle(), &TListBox::GetStyle, &TListBox::SetStyle)
            .Property("OnDrawItem", TypeInfo_TDrawItemEvent(), &TListBox::OnDrawItem, &TListBox::OnDrawItem);
        PublishPlacement(PublishColor(PublishFont(b)));
        return PublishKeyEvents(PublishFocus(PublishMouseEvents(PublishState(b)))).Build();
    }();
    return cls;
}

// ItemHeight, Items and Style repeat names from TListBox but use TComboBox's own accessors, and
// Style has its own enumeration; the two classes share no list base here, so a change to one
// builder does not reach the other.
const TClass& TComboBox::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TComboBox, TWindowClassControl> b("TComboBox");
        b.Property("DropDownCount", TypeInfo_Integer(), &TComboBox::GetDropDownCount, &TComboBox::SetDropDownCount)
            .Property("ItemHeight", TypeInfo_Integer(), &TComboBox::GetItemHeight, &TComboBox::SetItemHeight)
            .Property("Items", ClassInfoOf<TStrings>(), &TComboBox::GetItems, &TComboBox::SetItems)
            .Property("Style", TypeInfo_TComboBoxStyle(), &TComboBox::GetStyle, &TComboBox::SetStyle)
            .Property("OnChange", TypeInfo_TNotifyEvent(), &TComboBox::OnChange, &TComboBox::OnChange);
        PublishPlacement(PublishColor(PublishFont(b)));
        return PublishKeyEvents(PublishFocus(PublishMouseEvents(PublishState(b)))).Build();
    }();
    return cls;
}

// Descends directly from TWinControl and takes only caption, font and mouse events. Without the
// placement and state groups, this builder adds no Align, Anchors, Enabled or Visible for a page.
const TClass& TTabSheet::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TTabSheet, TWinControl> b("TTabSheet");
        b.Property("PageIndex", TypeInfo_Integer(), &TTabSheet::GetPageIndex, &TTabSheet::SetPageIndex);
        PublishCaption(PublishFont(b));
        return PublishMouseEvents(b).Build();
    }();
    return cls;
}

// ActivePage is typed by TTabSheet, so it refers to a page and not to an arbitrary control.
// OnChanging passes a bool by reference, which lets the handler hand an answer back to the code
// that raised it; OnChange is a plain notification.
const TClass& TPageControl::StaticClass() {
    static const TClass& cls = []() -> const TClass& {
        TClassBuilder<TPageControl, TWindowClassControl> b("TPageControl");
        b.Property("ActivePage", ClassInfoOf<TTabSheet>(), &TPageControl::GetActivePage, &TPageControl::SetActivePage)
            .Property("TabWidth", TypeInfo_Integer(), &TPageControl::GetTabWidth, &TPageControl::SetTabWidth)
            .Property("OnChange", TypeInfo_TNotifyEvent(), &TPageControl::OnChange, &TPageControl::OnChange)
            .Property("OnChanging", TypeInfo_TTabChangingEvent(), &TPageControl::OnChanging, &TPageControl::OnChanging);
        PublishPlacement(PublishFont(b));
        return PublishFocus(PublishMouseEvents(PublishState(b))).Build();
    }();
    return cls;
}

// A component, not a control: its Height and Width are declared here with its own accessors and
// have nothing to do with the TControl properties of the same names.
const TClass& TImageList::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TImageList, TComponent>("TImageList")
            .Property("Height", TypeInfo_Integer(), &TImageList::GetHeight, &TImageList::SetHeight)
            .Property("Width", TypeInfo_Integer(), &TImageList::GetWidth, &TImageList::SetWidth)
            .Build();
    return cls;
}

// Derives from TComponent, so it takes none of the control groups and publishes just FileName.
const TClass& TMediaPlayer::StaticClass() {
    static const TClass& cls =
        TClassBuilder<TMediaPlayer, TComponent>("TMediaPlayer")
            .Property("FileName", TypeInfo_String(), &TMediaPlayer::GetFileName, &TMediaPlayer::SetFileName)
            .Build();
    return cls;
}

// Describes a component without published properties. Neither this class nor TScreen is in the
// list of RegisterControlClasses, so their descriptions are not built by that call.
const TClass& TApplication::StaticClass() {
    static const TClass& cls = TClassBuilder<TApplication, TComponent>("TApplication").Build();
    return cls;
}

const TClass& TScreen::StaticClass() {
    static const TClass& cls = TClassBuilder<TScreen, TComponent>("TScreen").Build();
    return cls;
}

// Can be called repeatedly: the static runs the lambda once and later calls do nothing. If the
// lambda throws, the static stays uninitialised and the next call runs it again, while the class
// descriptions already built remain.
void RegisterControlClasses() {
    static const bool done = [] {
        // The loop body is empty because the work lies in evaluating the list: each StaticClass
        // call builds its description on first use. A braced list is evaluated from left to right,
        // and it places base classes before their descendants, for instance TButton before
        // TBitBtn. A new control class has to be added here to be built by this call.
        for (const TClass* cls :
             {&TControl::StaticClass(),       &TWinControl::StaticClass(),  &TGraphicControl::StaticClass(),
              &TCustomControl::StaticClass(), &TCustomForm::StaticClass(),  &TForm::StaticClass(),
              &TLabel::StaticClass(),         &TButton::StaticClass(),      &TBitBtn::StaticClass(),
              &TSpeedButton::StaticClass(),   &TGroupBox::StaticClass(),    &TPanel::StaticClass(),
              &TImage::StaticClass(),         &TPaintBox::StaticClass(),    &TWindowClassControl::StaticClass(),
              &TEdit::StaticClass(),          &TListBox::StaticClass(),     &TComboBox::StaticClass(),
              &TTabSheet::StaticClass(),      &TPageControl::StaticClass(), &TImageList::StaticClass(),
              &TMediaPlayer::StaticClass()})
            (void)cls;
        // Each registration ties a type to a pair of functions, one from identifier to number and
        // one back. The key is the type description itself, so the identifiers apply to properties
        // published with that same TypeInfo function, such as Color with TypeInfo_TColor.
        RegisterIntegerConsts(TypeInfo_TColor(), IdentToColor, ColorToIdent);
        // Covers both Cursor on TControl and DragCursor in the state group, which share this type.
        RegisterIntegerConsts(TypeInfo_TCursor(), IdentToCursor, CursorToIdent);
        RegisterIntegerConsts(TypeInfo_TFontCharset(), IdentToCharset, CharsetToIdent);
        return true;
    }();
    (void)done;
}
