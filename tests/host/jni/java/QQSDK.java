package cn.ostrevan.varlowen;

final class QQSDK { static native void onLoginResponse(String code); }
