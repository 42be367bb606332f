#pragma once
// Form layouts: a text that builds a tree of components and sets their published values.
//
//   object Form1: TForm1
//     Caption = 'Form1'               // text; 'it''s' quotes a quote, #13 is a character code
//     Left = 192                      // integers, also $FF; floats 1.5; identifiers clRed, True
//     Font.Height = -11               // values of object-valued properties
//     Font.Style = [fsBold, fsItalic] // sets
//     OnCreate = FormCreate           // events, bound to published methods of the root
//     ActiveControl = Button1         // references to components of the layout
//     object Button1: TButton         // nested components, owned by the root; the one they
//       Items = ('one' 'two')         // stand in is their parent; string lists
//     end
//   end
//
// Every value goes through the type information, so a layout sets exactly what the classes
// publish. Anything that cannot be applied raises ELayoutError naming the line.
#include <string>

#include "core/Component.h"
#include "core/Exceptions.h"

class ELayoutError : public Exception {
public:
    using Exception::Exception;
};

// Reads `text` into `root`, whose class must be the one the layout's outer object names.
// Components made by the layout are owned by the root (also when reading fails).
void ReadLayout(TComponent* root, const std::string& text);
