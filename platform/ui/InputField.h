#pragma once
// A single-line text field that takes typed text while focused.
#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

#include <string>

namespace engine {

class Text;

// A single-line text field. A tap focuses it (the caret goes to the end); while focused it takes
// the frame's typed text and the editing keys (Backspace, Delete, Left, Right, Home, End, with
// Shift to select), Ctrl+A (select all), Ctrl+C / Ctrl+X (copy / cut the selection) and Ctrl+V
// (paste, line breaks become spaces); typing or a paste replaces the selection, Backspace or
// Delete erase it; with Ctrl the arrows move and Backspace / Delete erase by word. A click
// places the caret (Shift+click extends the selection), a drag selects, a double click selects a
// word; a selection becomes the primary selection, and a middle click pastes that at the pointer.
// A field may ask to have its whole text selected when it is focused. Return
// and Escape end the edit (the event system then lets them press the dialog's main button or its
// Back), and so does losing focus (a tap elsewhere) or being switched off. The caret counts
// characters (code points), not bytes.
class InputField : public Selectable,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IUpdateSelectedHandler {
    SKINSHELF_COMPONENT(InputField)
public:
    enum class ContentType { Standard, IntegerNumber };

    // Called with the text after every change.
    Event<std::string> onValueChanged;
    // Called with the text when an edit ends.
    Event<std::string> onEndEdit;

    const std::string& text() const { return _text; }
    // Replaces the text (cut to the character limit) and tells onValueChanged when it changed.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);

    // The label that shows the text, and the graphic shown while the text is empty.
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* placeholder);

    int caretPosition() const { return _caret; }
    // A text wider than the field shows a window of it that holds the caret: the label holds
    // characters [shownFrom, shownFrom + its length) of the text.
    int shownFrom() const { return _shownFrom; }
    // The selected characters [selectionStart, selectionEnd); empty when both are equal.
    int selectionStart() const;
    int selectionEnd() const;
    // The most characters the field takes; 0 for no limit.
    int characterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    // IntegerNumber takes digits and one leading minus sign.
    ContentType contentType() const { return _contentType; }
    void SetContentType(ContentType type) { _contentType = type; }

    bool isFocused() const { return _focused; }

    // Whether Return or Escape that ends the edit goes on to the screen's buttons (the default);
    // a field whose own screen answers Escape itself (the search closes) keeps them.
    bool endKeysPassOn() const { return _endKeysPassOn; }
    void SetEndKeysPassOn(bool on) { _endKeysPassOn = on; }

    // For short codes: focusing selects the whole text, so what is typed or pasted replaces it.
    bool selectAllOnFocus() const { return _selectAllOnFocus; }
    void SetSelectAllOnFocus(bool on) { _selectAllOnFocus = on; }
    // Whether the whole (non-empty) text is selected while focused.
    bool allSelected() const;
    // Shown while the whole text is selected.
    void SetSelectionGraphic(Graphic* graphic);
    // Focuses the field (and selects it in the event system); the caret goes to the end.
    void ActivateInputField();
    // Ends the edit: onEndEdit is called with the text. Nothing when not focused.
    void DeactivateInputField();

    // The caret position (0 … characters) nearest to a screen point on the field's line.
    int CharacterAt(Vector2 screenPoint) const;
    // A middle click: focuses the field and pastes the primary selection at the point.
    void PastePrimaryAt(Vector2 screenPoint);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnUpdateSelected() override;
    void Awake() override;
    void OnDisable() override;

private:
    // Characters the field accepts at the caret; false drops the character.
    bool Accepts(char32_t c, const std::u32string& current, int caret) const;
    void UpdateLabel();
    void UpdateSelectionGraphic();
    // Picks the window of the text that fits the label with the caret in it, and shows it.
    void ShowAroundCaret();
    // The label's pixel size and scale, and the width (canvas units) of some characters in it.
    float Width(const std::u32string& chars, int from, int count) const;
    // Offers a new non-empty selection as the primary selection.
    void PublishSelection();

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int _caret = 0;
    int _shownFrom = 0;
    // What the shown window was picked for, so a field left alone is not measured every frame.
    struct ShownFor {
        std::string text;
        int caret = -1;
        bool focused = false;
        float room = -1;
        bool operator==(const ShownFor&) const = default;
    } _shownFor;
    // Where a selection started; -1 for none. The selection runs from here to the caret.
    int _anchor = -1;
    int _characterLimit = 0;
    ContentType _contentType = ContentType::Standard;
    bool _focused = false;
    // Focused during this frame's events (the first press on the field).
    bool _justFocused = false;
    bool _selectAllOnFocus = false;
    bool _endKeysPassOn = true;
    Ref<Graphic> _selection;
    // The last press, for double clicks, and where a drag selection is anchored.
    double _lastPressTime = -1;
    Vector2 _lastPressPosition{0, 0};
    int _dragAnchor = 0;
    std::string _published;
};

} // namespace engine
