#pragma once

#include <QObject>

namespace kelvaro {

/// What the window's headless parts tell the widgets, outside any call of theirs: a timer, a
/// device or a background job changed the state, or the dictionary has been read. The wiring
/// place connects them.
class ContextEvents : public QObject
{
    Q_OBJECT
signals:
    /// A timer, device or background handler changed the state: the widgets draw it again.
    void stateChanged();
    /// The dictionary file has been read; emitted on the loading thread, so a listener on the
    /// window's thread connects queued and answers with settleDictionary().
    void dictionaryLoaded();
};

} // namespace kelvaro
