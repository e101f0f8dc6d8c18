import QtQuick
import QtQuick.Controls
import RUDaderovaModel

// The page stack of the main window. It never changes on its own: it carries
// out what the navigator asks, so that both stacks list the same pages.
StackView {
    id: stack
    objectName: "appStack"

    /// The window the pages may move, resize and minimise.
    required property UIMainWindow appWindow

    property var popups: []

    function operation(immediate, animated) {
        return immediate ? StackView.Immediate : animated
    }

    function pageById(pageId) {
        return stack.find(function (item) { return item.pageId === pageId })
    }

    function assign(item, properties) {
        for (const key in properties) {
            if (key in item)
                item[key] = properties[key]
        }
    }

    // A page's requests act on the window; each page is connected once, when it is made.
    function connectRequests(page) {
        if (!page)
            return
        if (page.appMoveRequest)
            page.appMoveRequest.connect(function (dx, dy) {
                appWindow.x += dx
                appWindow.y += dy
            })
        if (page.appResizeRequest)
            page.appResizeRequest.connect(function (w, h) {
                console.log("Resize request " + w + "x" + h)
                appWindow.width = w
                appWindow.height = h
            })
        if (page.appMinimizeRequest)
            page.appMinimizeRequest.connect(function () { appWindow.showMinimized() })
    }

    pushEnter: Transition {
        PropertyAnimation { property: "y"; from: -stack.height; to: 0; duration: 400; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        PropertyAnimation { property: "y"; from: 0; to: stack.height; duration: 400; easing.type: Easing.OutCubic }
    }

    onCurrentItemChanged: {
        if (currentItem && currentItem.implicitHeight > 0)
            appWindow.height = currentItem.implicitHeight
    }

    // The page entered at start-up carries its route like every other page, so
    // that a later "back to" finds it.
    Component.onCompleted: {
        const properties = {}
        properties[UINavigator.pageIdKey] = UINavigator.currentPage
        stack.connectRequests(stack.push(UINavigator.pageUrl(UINavigator.currentPage), properties, StackView.Immediate))
    }

    Connections {
        target: UINavigator

        function onPushPageOnStackView(url, properties, immediate) {
            stack.connectRequests(stack.push(url, properties, stack.operation(immediate, StackView.PushTransition)))
        }
        function onPopPageFromStackView(immediate) {
            stack.pop(stack.operation(immediate, StackView.PopTransition))
        }
        function onPopPageFromStackViewTo(pageId, properties, immediate) {
            const page = stack.pageById(pageId)
            if (!page)
                return
            stack.pop(page, stack.operation(immediate, StackView.PopTransition))
            stack.assign(page, properties)
        }
        function onReplacePageOnStackView(url, properties, immediate) {
            stack.connectRequests(stack.replace(url, properties, stack.operation(immediate, StackView.ReplaceTransition)))
        }
        function onReplaceAllPagesOnStackView(url, properties, immediate) {
            stack.connectRequests(stack.replace(null, url, properties,
                                                stack.operation(immediate, StackView.ReplaceTransition)))
        }
        function onReplaceAllPagesUpToPageOnStackView(pageToKeep, pageToAdd, properties, immediate) {
            const keep = stack.pageById(pageToKeep)
            if (keep)
                stack.pop(keep, StackView.Immediate)
            stack.connectRequests(stack.push(pageToAdd, properties, stack.operation(immediate, StackView.PushTransition)))
        }
        function onPushPopupOnStackView(url, properties) {
            const component = Qt.createComponent(url)
            if (component.status !== Component.Ready) {
                console.warn("Error, while creating popup:", component.errorString())
                return
            }
            const popup = component.createObject(stack, properties)
            if (!popup) {
                console.warn("Error, while creating popup:", component.errorString())
                return
            }
            stack.popups.push(popup)
            // A popup closed by the player tells the navigator; one closed by the
            // navigator is already gone from its list.
            popup.closed.connect(function () {
                const index = stack.popups.indexOf(popup)
                if (index >= 0) {
                    stack.popups.splice(index, 1)
                    UINavigator.closePopup()
                    popup.destroy()
                }
            })
            popup.open()
        }
        function onPopPopupFromStackView() {
            const popup = stack.popups.pop()
            if (!popup)
                return
            popup.close()
            popup.destroy()
        }
    }
}
