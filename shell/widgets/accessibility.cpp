// SPDX-FileCopyrightText: 2026 The Quellinor developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/widgets/accessibility.h"

#include <QAccessibleWidget>
#include <QRegularExpression>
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
        return new QAccessibleWidget(picture, QAccessible::Graphic);
    }
    if (className == QLatin1String("shell::BoardArea")) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Canvas);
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

void nameWithValue(QWidget* widget, const QString& sentence, const QString& value) {
    static const QRegularExpression leadingZeros(QStringLiteral("^0+(?=\\d)"));
    const QString name = sentence.arg(QString(value).remove(leadingZeros));
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

}  // namespace shell
