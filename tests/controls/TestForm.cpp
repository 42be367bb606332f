/*
 * Registers the test form's fields and handlers under the names that layouts use, and reads
 * painted pixels back from the screen for the drawing tests.
 */
#include "TestForm.h"

#include "UiDriver.h"
#include "core/ClassBuilder.h"

const TClass& TTestForm::StaticClass() {
    // Built on the first call and shared afterwards. A layout line such as OnClick = Button1Click
    // finds its handler by the string given here.
    static const TClass& cls = TClassBuilder<TTestForm, TForm>("TTestForm")
                                   .Field<&TTestForm::Button1>("Button1")
                                   .Field<&TTestForm::Panel1>("Panel1")
                                   .Field<&TTestForm::Label1>("Label1")
                                   .Method<&TTestForm::FormCreate>("FormCreate")
                                   .Method<&TTestForm::Button1Click>("Button1Click")
                                   .Method<&TTestForm::FormClose>("FormClose")
                                   .Method<&TTestForm::Boom>("Boom")
                                   .Method<&TTestForm::CountDestroy>("CountDestroy")
                                   .Build();
    return cls;
}

COLORREF ClientPixel(HWND hwnd, int x, int y) {
    UiDriver::ProcessMessages();
    // Read from the window that shows the point, as children are clipped out of the parent.
    POINT p = UiDriver::ToScreen(hwnd, {x, y});
    HWND shown = WindowFromPoint(p);
    // The point is now relative to the window found, matching the device context read below.
    ScreenToClient(shown, &p);
    HDC dc = GetDC(shown);
    const COLORREF c = GetPixel(dc, p.x, p.y);
    ReleaseDC(shown, dc);
    return c;
}
