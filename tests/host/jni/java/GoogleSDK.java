package cn.ostrevan.varlowen;

final class GoogleSDK { static native void onGoogleLoginResponse(String code); }
