package cn.ostrevan.varlowen;

final class TDSDK {
    static void SendGameDataEvent(String event, String value, String extra) {
        MainActivity.events.add(event + " " + value + " " + extra);
    }
}
