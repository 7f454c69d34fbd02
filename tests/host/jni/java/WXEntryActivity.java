package cn.ostrevan.varlowen.wxapi;

public final class WXEntryActivity { public static native void onLoginResponse(String code); }
