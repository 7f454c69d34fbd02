package cn.ostrevan.varlowen;

final class GameRenderer {
    static native boolean launch(
        String packageRoot, String dataFolder, String updateUrl, int width, int height, boolean offscreen);

    static native void render();

    static native void loop();

    static native void setInBackground(boolean inBackground);
}
