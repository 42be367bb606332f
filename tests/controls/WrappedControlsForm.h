/*
 * Gives each test a freshly built and shown form, so changes made by one test do not reach the
 * next. Tests fetch controls through Find or its typed shortcuts, then drive them with UiDriver or
 * directly. The form keeps ownership of what they get back.
 */
#pragma once
// A form holding one of each control that wraps a standard window class, built from a
// layout, shown, with its controls looked up by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TestForm.h"
#include "UiDriver.h"
#include "controls/ComCtrls.h"
#include "controls/ImgList.h"
#include "controls/MPlayer.h"

// Tests depend on these numbers: the combo's ItemHeight of 16 and DropDownCount of 4 give the
// height of its open list, the list box's ItemHeight of 20 its rows, and TabWidth the 58 pixel
// tabs.
inline constexpr const char* kWrappedControlsLayout = R"(object TestForm: TTestForm
  Left = 30
  Top = 30
  ClientWidth = 420
  ClientHeight = 300
  Caption = '标准控件'
  Color = clBtnFace
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 150
    Text = '名字'
    ImeName = '中文 (简体) - 微软拼音'
  end
  object ComboBox1: TComboBox
    Left = 8
    Top = 40
    Width = 150
    Style = csDropDownList
    ItemHeight = 16
    DropDownCount = 4
    Items = ('红色' 'green' 'blue' 'yellow' 'black' 'white')
  end
  object ListBox1: TListBox
    Left = 8
    Top = 72
    Width = 150
    Height = 100
    Style = lbOwnerDrawFixed
    ItemHeight = 20
    Items = ('一' 'two' 'three' 'four')
  end
  object PropBook: TPageControl
    Left = 170
    Top = 8
    Width = 240
    Height = 200
    TabStop = False
    TabWidth = 58
    ActivePage = MethodSheet
    object PropSheet: TTabSheet
      Caption = '属性'
      object Label1: TLabel
        Left = 8
        Top = 8
        Caption = '第一页'
      end
    end
    object MethodSheet: TTabSheet
      Caption = '事件'
    end
  end
  object PropImages: TImageList
    Width = 9
    Height = 9
    MaskedBitmap = ':/squares.bmp'
  end
  object MediaPlayer1: TMediaPlayer
    FileName = '声音.wav'
  end
end
)";

struct WrappedControlsFixture : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TTestForm>(nullptr, kWrappedControlsLayout);
        form->Show();
        // Handles the messages that showing the form has left waiting, before the test body
        // starts.
        UiDriver::ProcessMessages();
    }
    template <class T>
    T* Find(const std::string& name) {
        // An unknown name and a control of another type both end as null. The expectation records
        // the failure but does not stop the test, so the null is still returned.
        auto* found = dynamic_cast<T*>(form->FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    TEdit* Edit() { return Find<TEdit>("Edit1"); }
    TComboBox* Combo() { return Find<TComboBox>("ComboBox1"); }
    TListBox* List() { return Find<TListBox>("ListBox1"); }
    TPageControl* Book() { return Find<TPageControl>("PropBook"); }

    std::unique_ptr<TTestForm> form;
};
