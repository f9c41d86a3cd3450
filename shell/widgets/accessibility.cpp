// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QTimer>
#include <QWidget>

namespace shell {

namespace {

class PictureButtonInterface : public QAccessibleWidget {
public:
    explicit PictureButtonInterface(QWidget* button)
        : QAccessibleWidget(button, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString& action) override {
        if (action == pressAction()) {
            if (widget()->isEnabled()) {
                QMetaObject::invokeMethod(widget(), "click");
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        return action == pressAction() ? QStringList(QStringLiteral("Space"))
                                       : QAccessibleWidget::keyBindingsForAction(action);
    }
};

// A picture that shows no words, a texture or an ornament, is left out of
// what a screen reader reads: it is reported as not showing, as nothing
// marks a graphic as decoration in the accessibility tree Qt gives.
class GraphicInterface : public QAccessibleWidget {
public:
    explicit GraphicInterface(QWidget* picture)
        : QAccessibleWidget(picture, QAccessible::Graphic) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        if (widget()->accessibleName().isEmpty()) {
            state.invisible = true;
        }
        return state;
    }
};

// Asked with the class name of the object and, if it declines, with each of
// its base classes' names in turn. The widgets are known by name (and a
// picture's kind by its property), so that this knows none of their headers
// and every widget can install it.
QAccessibleInterface* interfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String("shell::Picture")) {
        auto* picture = static_cast<QWidget*>(object);
        if (picture->property("button").toBool()) {
            return new PictureButtonInterface(picture);
        }
        return new GraphicInterface(picture);
    }
    if (className == QLatin1String("shell::Announcement")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    }
    if (className == QLatin1String("shell::Overlay")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
    }
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces() {
    static const bool installed = (QAccessible::installFactory(interfaceFor), true);
    Q_UNUSED(installed);
}

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    // It must have a place to be showing; it paints nothing there.
    setGeometry(0, 0, 1, 1);
    hide();
    installAccessibleInterfaces();
}

void Announcement::say(const QString& sentence) {
    // The screen reader asks for the words once it hears of the showing,
    // by which time a second sentence of the same event would have taken
    // the first one's place: what one event says goes out as one.
    if (m_pending.isEmpty()) {
        QTimer::singleShot(0, this, &Announcement::showPending);
    }
    m_pending << sentence;
}

void Announcement::showPending() {
    // A screen reader speaks a notification as it comes into view: the
    // notification is shown anew with the words as its name.
    hide();
    setAccessibleName(m_pending.join(QStringLiteral(". ")));
    m_pending.clear();
    show();
}

void nameWithValue(QWidget* widget, const QString& sentence, const QString& value) {
    // "07" is read "7"; "0" and "00" are read "0".
    qsizetype zeros = 0;
    while (zeros + 1 < value.size() && value[zeros] == u'0' && value[zeros + 1].isDigit()) {
        ++zeros;
    }
    const QString name = sentence.arg(value.mid(zeros));
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

}  // namespace shell
