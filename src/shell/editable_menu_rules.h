#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace brindle {

// Which entries of a text field's context menu (cut, copy, paste, select all) can act, from the
// field's selection, text, clipboard and whether it may be edited. A password field never gives
// its text away.
class EditableMenuRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE static bool canCut(bool hasSelection, bool readOnly, bool masked)
    {
        return hasSelection && !readOnly && !masked;
    }
    Q_INVOKABLE static bool canCopy(bool hasSelection, bool masked) { return hasSelection && !masked; }
    Q_INVOKABLE static bool canPaste(bool clipboardHasText, bool readOnly) { return clipboardHasText && !readOnly; }
    Q_INVOKABLE static bool canSelectAll(int textLength, int selectionLength)
    {
        return textLength > 0 && selectionLength < textLength;
    }
};

} // namespace brindle
