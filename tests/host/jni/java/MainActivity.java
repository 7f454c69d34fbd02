package cn.ostrevan.varlowen;

import cn.ostrevan.varlowen.wxapi.WXEntryActivity;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.Comparator;
import java.util.List;
import java.util.concurrent.Callable;
import java.util.function.Consumer;
import java.util.regex.Pattern;

/** Plays the application: loads the library, boots it against the practice server and calls every native method. */
public final class MainActivity {
    static final List<String> events = new ArrayList<>();
    private static final long TIME_LIMIT_MS = 60_000;
    private static final int ANSWER_AGAIN_FRAMES = 20;
    private static Path data;

    static native void setVersion(String version);

    static native void setSDCard(String path);

    static native void setIdfa(String advertisingId);

    static native void paySuccessed(String receipt);

    /** The arguments are the build folder, the game's version, and whether the analytics class is there. */
    public static void main(String[] arguments) throws Exception {
        Path build = Path.of(arguments[0]);
        data = Files.createTempDirectory("tank-jni");
        Process server =
            new ProcessBuilder(build + "/bin/tank-server", "--port", "0", "--data", data + "/server").start();
        try {
            System.load(build + "/lib/libtankbattle.so");
            setVersion(arguments[1]);
            setSDCard(data.toString());
            setIdfa("device");
            String updateUrl = server.inputReader().readLine();
            require(GameRenderer.launch(build.toString(), data.toString(), updateUrl, 320, 180, true), "the launch");

            logsInWithEachProvider();
            require(events.contains("leave_ui 0 login") == arguments[2].equals("with-analytics"), "events " + events);
            storesAReceiptFromAnotherThreadOnTheMainThread();
        } finally {
            server.destroy();
            server.waitFor();
            try (var files = Files.walk(data)) {
                files.sorted(Comparator.reverseOrder()).forEach(file -> file.toFile().delete());
            }
        }
    }

    /** The same code is another account at each provider. */
    private static void logsInWithEachProvider() throws Exception {
        List<Consumer<String>> providers =
            List.of(GoogleSDK::onGoogleLoginResponse, QQSDK::onLoginResponse, WXEntryActivity::onLoginResponse);
        // The logs are opened in the frame that launches the modules.
        renderUntil(() -> Files.exists(data.resolve("game.log")), "the boot");
        for (Consumer<String> provider : providers) {
            String before = setting("account");
            // The login screen runs one login at a time, and the last one may still wait for its second answer: the
            // provider's answer is given again until it is taken, as a player would tap again.
            long deadline = System.currentTimeMillis() + TIME_LIMIT_MS;
            for (int frame = 0; setting("account").equals(before); ++frame) {
                require(System.currentTimeMillis() < deadline, "a login");
                if (frame % ANSWER_AGAIN_FRAMES == 0)
                    provider.accept("code");
                GameRenderer.render();
            }
        }
    }

    private static void storesAReceiptFromAnotherThreadOnTheMainThread() throws Exception {
        GameRenderer.setInBackground(true);
        Thread billing = new Thread(() -> paySuccessed("paid"));
        billing.start();
        billing.join();
        require(!waitingReceipts().contains("paid"), "that the receipt waits for the main thread");
        GameRenderer.loop();
        require(waitingReceipts().contains("\\\"receipt\\\":\\\"paid\\\""), "the stored receipt");
    }

    // The list of waiting receipts, a JSON text kept as one setting, as it stands in the settings file.
    private static String waitingReceipts() throws Exception {
        var match = Pattern.compile("\"receipts\"\\s*:\\s*\"((?:[^\"\\\\]|\\\\.)*)\"")
                        .matcher(Files.readString(data.resolve("settings.json")));
        return match.find() ? match.group(1) : "";
    }

    private static String setting(String key) throws Exception {
        var match = Pattern.compile('"' + key + "\"\\s*:\\s*\"(.*?)\"")
                        .matcher(Files.readString(data.resolve("settings.json")));
        return match.find() ? match.group(1) : "";
    }

    private static void renderUntil(Callable<Boolean> condition, String what) throws Exception {
        long deadline = System.currentTimeMillis() + TIME_LIMIT_MS;
        while (!condition.call()) {
            require(System.currentTimeMillis() < deadline, what);
            GameRenderer.render();
        }
    }

    private static void require(boolean holds, String what) {
        if (!holds)
            throw new AssertionError("failed: " + what);
    }
}
