// The manual address popup: the address check, duplicates, the length limit
// and focus rule, the list with its delete icons and scrollbar, Done and the cross.
import QtQuick 2.7
import QtTest 1.2
import "../Waits.js" as Waits

TestCase {
    id: testCase
    name: "IPAddressPopup"
    when: windowShown
    visible: true
    width: 1366
    height: 704

    property var host
    property var popup

    Component {
        id: hostComponent
        HomeHost {}
    }

    function init() {
        dm.reset()
        titratorManager.reset()
        loginfo.reset()
        host = createTemporaryObject(hostComponent, testCase, { homeVisible: false })
        verify(host)
        popup = host.ipAddresspopup
    }

    function cleanup() {
        var warnings = qmlWarnings.take()
        verify(warnings.length === 0, warnings.join("\n"))
    }

    function item(name, parent) {
        var found = findChild(parent === undefined ? popup : parent, name)
        verify(found, name)
        return found
    }

    function show(from, addresses) {
        for (var i = 0; addresses && i < addresses.length; ++i)
            dm.storeAddress(addresses[i])
        popup.fromscreen = from
        popup.visible = true
        dm.clearCalls()
    }

    function add(address) {
        item("addressField").text = address
        mouseClick(item("addButton"))
    }

    // Clicks into the field and types the text key by key.
    function type(text) {
        mouseClick(item("addressField"))
        for (var i = 0; i < text.length; ++i)
            keyClick(text.charAt(i))
    }

    function errorShown() {
        var label = item("errorMessage")
        return label.visible ? label.text : ""
    }

    function test_addressCheck_data() {
        return [
            { tag: "plain", address: "192.168.1.20", accepted: true },
            { tag: "all zero", address: "0.0.0.0", accepted: true },
            { tag: "leading zeros", address: "010.001.000.099", accepted: true },
            { tag: "part above 255", address: "192.168.1.256", accepted: false },
            { tag: "three parts", address: "192.168.1", accepted: false },
            { tag: "trailing dot", address: "192.168.1.20.", accepted: false },
            { tag: "empty part", address: "1..2.3", accepted: false },
            { tag: "leading space", address: " 10.0.0.1", accepted: false },
            { tag: "trailing space", address: "10.0.0.1 ", accepted: false }
        ]
    }

    function test_addressCheck(data) {
        show("Home")
        compare(popup.validateIpAddress(data.address), data.accepted)
        add(data.address)
        if (data.accepted) {
            compare(dm.storedAddresses, [data.address])
            compare(errorShown(), "")
            compare(item("addressText", item("addressList").itemAtIndex(0)).text, data.address)
            compare(item("addressField").text, data.address)
        } else {
            compare(dm.storedAddresses, [])
            compare(errorShown(), "Please enter valid IP address")
        }
    }

    function test_duplicates() {
        show("Home")
        add("192.168.1.20")
        add("192.168.1.20")
        compare(errorShown(), "IP address already exists. Please enter new IP address.")
        compare(dm.storedAddresses, ["192.168.1.20"])
        // Other leading zeros are another text.
        add("10.0.0.5")
        add("10.0.0.05")
        compare(dm.storedAddresses, ["192.168.1.20", "10.0.0.5", "10.0.0.05"])
    }

    function test_emptyFieldNeverFilled() {
        show("Home")
        // Focus gained and lost on an empty field brings nothing back.
        mouseClick(item("addressField"))
        mouseClick(item("addButton"))
        compare(errorShown(), "Please enter IP Address")
        compare(dm.storedAddresses, [])
    }

    function test_lengthLimit() {
        show("Home")
        var field = item("addressField")
        type("123456789012345678901")
        compare(field.text, "12345678901234567890")
        compare(field.cursorPosition, 20)
    }

    function test_focusRule() {
        show("Home")
        type("192.168.1.20")
        mouseClick(item("addButton"))
        compare(dm.storedAddresses, ["192.168.1.20"])
        var field = item("addressField")
        mouseClick(field)
        compare(field.text, "")
        compare(errorShown(), "")
        // Add takes the focus: the remembered address comes back, and it exists.
        mouseClick(item("addButton"))
        compare(field.text, "192.168.1.20")
        compare(errorShown(), "IP address already exists. Please enter new IP address.")
        // Clicking into the field hides the message.
        mouseClick(field)
        compare(errorShown(), "")
    }

    function test_scrollbar_data() {
        return [ { tag: "four rows", rows: 4, shown: false }, { tag: "five rows", rows: 5, shown: true } ]
    }

    function test_scrollbar(data) {
        var addresses = []
        for (var i = 1; i <= data.rows; ++i)
            addresses.push("10.0.0." + i)
        show("Home", addresses)
        var list = item("addressList")
        tryCompare(list, "count", data.rows, Waits.outcomeMs)
        compare(item("scrollBar").visible, data.shown)
        compare(item("scrollBar").handleHeight, data.shown ? 180 * 180 / list.contentHeight : 180)
        compare(item("noIPLabel").visible, false)
    }

    function test_deleteRow() {
        show("Home", ["10.0.0.1", "10.0.0.2"])
        var list = item("addressList")
        tryCompare(list, "count", 2, Waits.outcomeMs)
        mouseClick(item("deleteAddress", list.itemAtIndex(0)))
        compare(dm.calls, ["deleteIPAddress:10.0.0.1", "getIpAddressList"])
        compare(list.count, 1)
        mouseClick(item("deleteAddress", list.itemAtIndex(0)))
        compare(list.count, 0)
        compare(item("noIPLabel").visible, true)
        compare(item("noIPLabel").text, "No IP Address found. Please enter IP address.")
    }

    function test_doneWithoutAddress() {
        show("Home")
        compare(item("noIPLabel").visible, true)
        mouseClick(item("doneButton"))
        compare(errorShown(), "Please enter IP address")
        compare(popup.visible, true)
        compare(dm.calls, [])
    }

    function test_closing_data() {
        return [
            { tag: "Done to Home", control: "doneButton", from: "Home", screen: "homeScreen" },
            { tag: "Done to Logs", control: "doneButton", from: "Logs", screen: "mainLogsScreen" },
            { tag: "Done to DataLogs", control: "doneButton", from: "DataLogs", screen: "dataLog" },
            { tag: "cross to DataLogs", control: "closeCross", from: "DataLogs", screen: "dataLog" },
            { tag: "cross to Logs", control: "closeCross", from: "Logs", screen: "mainLogsScreen" }
        ]
    }

    function test_closing(data) {
        show(data.from, ["10.0.0.1"])
        mouseClick(item(data.control))
        compare(popup.visible, false)
        var screens = ["homeScreen", "mainLogsScreen", "dataLog"]
        for (var i = 0; i < screens.length; ++i)
            compare(host[screens[i]].visible, screens[i] === data.screen, screens[i])
        // Only Done hands the addresses to the registry.
        compare(dm.callCount("getAllIPAddressList"), data.control === "doneButton" ? 1 : 0)
    }

    function test_showingStartsClean() {
        show("Home")
        add("1.2.3")
        compare(errorShown(), "Please enter valid IP address")
        popup.visible = false
        popup.visible = true
        compare(errorShown(), "")
        compare(item("addressField").text, "")
        compare(dm.calls, ["getIpAddressList"])
    }
}
