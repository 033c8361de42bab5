// The standard controls: labels, edits and memos, buttons, check boxes and radio buttons.
#pragma once

#include "platform/rtl/string_list.h"
#include "platform/ui/control.h"

#include <string>

namespace ui {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };

class TLabel : public TGraphicControl {
    VALMO_COMPONENT_CLASS(TLabel)
public:
    explicit TLabel(rtl::TComponent* owner) : TGraphicControl(owner) {}
    int Alignment = taLeftJustify;
    bool AutoSize = true, WordWrap = false, Transparent = false;
    TWinControl* FocusControl = nullptr;
};

// A single-line edit: typing replaces the selection at the caret; Backspace deletes; read-only edits
// ignore typing. Entering with AutoSelect selects the whole text.
class TCustomEdit : public TWinControl {
    VALMO_COMPONENT_CLASS(TCustomEdit)
public:
    explicit TCustomEdit(rtl::TComponent* owner);
    bool ReadOnly = false;
    bool AutoSelect = true;
    int MaxLength = 0; // 0: no limit, in characters
    int CharCase = 0;  // ecNormal, ecUpperCase, ecLowerCase
    // Selection in characters from 0.
    int SelStart() const { return selStart_; }
    int SelLength() const { return selLength_; }
    void SetSelection(int start, int length);
    void SelectAll();
    std::string SelText() const;
    bool Modified = false;

    void DoEnter() override;
    void DefaultKeyPress(char32_t key) override;
    TNotifyEvent OnChange;

protected:
    void TextChanged() override;
    // Puts typed text in place of the selection (the edit's rules applied).
    virtual void InsertText(std::u32string typed);

private:
    int selStart_ = 0;
    int selLength_ = 0;
};

class TEdit : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TEdit)
public:
    using TCustomEdit::TCustomEdit;
};

// A multi-line edit; Lines and Text are the same content (lines joined by CR LF). Enter adds a line when
// WantReturns is set.
class TMemo : public TCustomEdit {
    VALMO_COMPONENT_CLASS(TMemo)
public:
    explicit TMemo(rtl::TComponent* owner);
    rtl::TStringList& Lines() { return lines_; }
    bool WantReturns = true, WantTabs = false, WordWrap = true;
    int ScrollBars = 0;
    int Alignment = taLeftJustify;
    void DefaultKeyPress(char32_t key) override;
    bool WantsKey(uint16_t key) const override { return key == VK_TAB && WantTabs; }

protected:
    void TextChanged() override;

private:
    rtl::TStringList lines_;
    bool syncing_ = false;
};

class TButton : public TWinControl {
    VALMO_COMPONENT_CLASS(TButton)
public:
    explicit TButton(rtl::TComponent* owner);
    TModalResult ModalResult = mrNone;
    bool Default = false, Cancel = false;
    // Gives the form the button's modal result (when it has one), then fires OnClick.
    void Click() override;
    // Space presses the focused button.
    void DefaultKeyPress(char32_t key) override;
};

class TBitBtn : public TButton {
    VALMO_COMPONENT_CLASS(TBitBtn)
public:
    using TButton::TButton;
};

// A button drawn on its parent, never focused; a click does not move the focus.
class TSpeedButton : public TGraphicControl {
    VALMO_COMPONENT_CLASS(TSpeedButton)
public:
    explicit TSpeedButton(rtl::TComponent* owner) : TGraphicControl(owner) {}
    bool Flat = false, Down = false, AllowAllUp = false, Transparent = true;
    int GroupIndex = 0;
    int Layout = 0; // blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom
    int NumGlyphs = 1;
};

// Setting Checked fires OnClick, as a click does.
class TCheckBox : public TWinControl {
    VALMO_COMPONENT_CLASS(TCheckBox)
public:
    explicit TCheckBox(rtl::TComponent* owner);
    bool Checked() const { return checked_; }
    virtual void SetChecked(bool checked);
    int Alignment = taRightJustify;
    void ClickByUser() override { SetChecked(!checked_); }
    // Space toggles the focused box.
    void DefaultKeyPress(char32_t key) override;

private:
    bool checked_ = false;
};

// Checking one radio button unchecks the others of the same parent; checking fires OnClick.
class TRadioButton : public TWinControl {
    VALMO_COMPONENT_CLASS(TRadioButton)
public:
    explicit TRadioButton(rtl::TComponent* owner);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    int Alignment = taRightJustify;
    void ClickByUser() override { SetChecked(true); }

private:
    bool checked_ = false;
};

} // namespace ui
