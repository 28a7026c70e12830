#pragma once

#include <QtGlobal>
#include <qnamespace.h>

#include <functional>

class QDrag;
class QDropEvent;
class QObject;

// How the panes and the sheet run their drags and tell where a drop comes
// from. The program runs a drag modally and takes Qt's source of a drop;
// tests install stand-ins, since a drag cannot run without a user and a
// synthesised drop event has no source.
class SheetDrag
{
public:
    struct Result
    {
        Qt::DropAction action = Qt::IgnoreAction;
        // The widget the drag was dropped on; null when none.
        QObject* target = nullptr;
    };
    using Runner = std::function<Result(QDrag& drag)>;
    using SourceResolver = std::function<QObject*(const QDropEvent& event)>;

    // Runs the drag offering only the copy action.
    static Result run(QDrag& drag);
    // The object the dragged data comes from; null for another program.
    static QObject* sourceOf(const QDropEvent& event);

    // Empty functions restore the program's behaviour.
    static void setRunner(Runner runner);
    static void setSourceResolver(SourceResolver resolver);
};
