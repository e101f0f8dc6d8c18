#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// An item without behaviour, for trying the module in the designer.
class TestItem : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TestItem(QQuickItem *parent = nullptr)
        : QQuickItem(parent)
    {
    }
};
